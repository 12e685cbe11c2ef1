/*
 * Builds the scene in which cream cheese, four vegetables and three seasonings go into one bowl
 * and are stirred. addSprites must run before addSteps, because the step builders hang their
 * layers on the plate and the cheese layer as they go. Each builder creates its layers in advance
 * and hands them to a step, which changes them when it is played. The list of bowl layers grows
 * with every vegetable, and onStirCount empties the bowl of them when the mixed picture takes
 * over.
 */
#include "recipes/sandwich/Sandwich_Level1.h"

#include "recipes/template/DippingSpoon.h"
#include "recipes/template/Shaker.h"
#include "recipes/template/SideTool.h"
#include "recipes/template/Stir.h"

namespace mirabun {
namespace {

constexpr Seasoning kCumin{.pictures = "cumin_powder", .grain = "small_cumin.png"};
constexpr Vec2 kSpoonParked{1196, 741};
constexpr Vec2 kOverBowl{381, 592};
constexpr int kToolZ = 4;

// onStirCount tests the first two for equality, so they act only when the stir reports exactly
// that count: the separate layers show up to 14, the first mixed picture from 15, the second from
// 25. The last is handed to Stir as the end, so it must stay the greatest for both pictures to be
// seen.
constexpr int kCountToMix = 15;
constexpr int kCountToSmooth = 25;
constexpr int kCountToFinish = 30;

}  // namespace

// The pictures of one vegetable in the three places where it is seen, and its voice line. The
// members point to string literals, so a callback may keep them after the local table in addSteps
// has gone.
struct Sandwich_Level1::Vegetable {
    const char* onPlate;
    const char* falling;
    const char* inBowl;
    const char* voice;
};

Sandwich_Level1::Sandwich_Level1()
    : RecipeScene({.tableHeight = 365,
                   .opening = Opening::Board,
                   .releaseStopsSounds = true,
                   .Next_Wait = ScreenManager::onSandwich_Level2}) {}

void Sandwich_Level1::addSprites() {
    mixingBowl = addMixingBowl(*this);
    cheeseLayer = addSprite(mixingBowl, "sw1_bowl_cheese.png", {227, 230});
    // The cheese starts with no size; the two spoonfuls bring it to 0.6 and then to 1.
    cheeseLayer->setScale(0);
    // The cheese is the first entry, and addVegetableStep appends the others. Assigning the list
    // again later would drop them, and they would stay in sight over the mixed picture.
    bowlLayers = {cheeseLayer};
    mixedLayer = addClearLayer(cheeseLayer, "sw1_bowl_ani1.png");
    plate = addProp("sw1_plate.png", onTable(kPlateParked), kToolZ);
    plateCheese = addCentred(plate, "sw1_plate_cheese.png");
    ingredientParticle = addFallingPieces(plate);
    ingredientParticle->setZ(1);
    dipSpoon = addProp("PR_screen2_spoon.png", onTable(kSpoonParked), kToolZ);
    spoonLoad = addClearLayer(dipSpoon, "sw1_spoon1.png");
    loggedSpace = mixingBowl;
}

void Sandwich_Level1::addSteps() {
    constexpr Vegetable kVegetables[] = {
        {"sw1_plate_capsicum.png", "sw1_bowl_capsicum.png", "sw1_bowl_capsicum.png",
         "add capsicum.mp3"},
        {"sw1_plate_carrot.png", "carrot.png", "sw1_bowl_carrot.png", "add carrot.mp3"},
        {"sw1_plate_onion.png", "spring_onion.png", "sw1_bowl_onion.png", "add spring onion.mp3"},
        {"sw1_plate_coriander.png", "coriander.png", "sw1_bowl_coriander.png", "add coriander.mp3"},
    };

    // The cheese comes first because every later layer in the bowl is a child of the cheese layer,
    // which has no size until then.
    addCheeseSteps();
    for (const Vegetable& vegetable : kVegetables) {
        addVegetableStep(vegetable);
    }
    addSeasoningSteps();
    const Stir::Params stirring{.mixLayer = cheeseLayer,
                                .endCount = kCountToFinish,
                                .onCount = [this](int count) { onStirCount(count); }};
    Stir::addBowlStep(*this, mixingBowl, onTable(kOverBowl), stirring).say("mix it well.mp3");
}

// Only the marker differs from step to step; the target and the hand's hint stay the same.
Goal Sandwich_Level1::bowlGoal(Vec2 marker) const {
    return {{mixingBowl}, onTable(marker), Hint{onTable(380, 624)}};
}

// Two spoonfuls are taken with one Tool that is altered between them. The pour callback holds its
// own copy of the tool, so the changes for the second spoonful don't reach the first. The bowl's
// cheese goes from 0 to 0.6 to 1, while the plate's shrinks to 0.6 and then to 0.
void Sandwich_Level1::addCheeseSteps() {
    Tool spoon{.sprite = dipSpoon,
               .rest = onTable(696, 741),
               .hint = {onTable(656, 810), 180},
               .goal = bowlGoal({358, 342}),
               .picksAgain = true,
               .onEnter = slideIn(plate, onTable(kPlateRest))};
    addSpoonful(spoon, 0.6, 0.6, nextStep()).say("add cream cheese.mp3");

    // The spoon and the plate are already on the table for the second spoonful, so neither makes
    // an entrance.
    spoon.entry = Entry::InPlace;
    spoon.onEnter = {};
    // The emptied plate has to leave here, since the vegetable steps use the same sprite.
    const Action plateLeaves = sendAway(plate, onTable(kPlateParked));
    addSpoonful(spoon, 0, 1,
                sequence(plateLeaves, moveTo(kReturnSeconds, onTable(kSpoonParked)), nextStep()));
}

Step& Sandwich_Level1::addSpoonful(const Tool& spoon, double onPlate, double inBowl,
                                   Action afterwards) {
    const auto take = [this, onPlate] {
        plateCheese->run(sequence(delay(0.3), scaleTo(0.1, onPlate)));
    };
    // The tool and the closing action are held by value, as the caller's locals are gone when the
    // spoon is emptied. The cheese grows beside tipOut and not within it: it starts after 0.5
    // seconds and is done at 2.5, so a change to either timing needs a look at the other.
    const auto pour = [this, spoon, inBowl, afterwards = std::move(afterwards)] {
        DippingSpoon::tipOut(spoon, *spoonLoad, onTable(462, 447), afterwards);
        cheeseLayer->run(sequence(delay(0.5), scaleTo(2, inBowl)));
    };
    return addStep<DippingSpoon>(
        spoon, DippingSpoon::Params{.load = spoonLoad, .onDip = take, .onDrop = pour});
}

void Sandwich_Level1::addVegetableStep(const Vegetable& vegetable) {
    Sprite* platePiece = addClearLayer(plate, vegetable.onPlate);
    // This must stay ahead of the Pour parameters below, which take the layer to fill from the
    // back of the list.
    bowlLayers.push_back(addClearLayer(cheeseLayer, vegetable.inBowl));
    // Runs when the step begins and not when it is built: the four vegetables share one plate and
    // one particle node, so a picture set while building would be replaced by that of the last
    // vegetable.
    const auto fillPlate = [this, platePiece, falling = vegetable.falling] {
        platePiece->setOpacity(kOpaque);
        ingredientParticle->setPicture(falling);
    };
    Tool tool = sideTool(*this, plate, bowlGoal(kOverBowl));
    tool.onEnter = fillPlate;
    const Pour::Params pouring{.at = onTable(kPlateOverBowl),
                               .holdSeconds = 3.2,
                               .back = onTable(626, 718),
                               .park = onTable(1394, 718),
                               .stream = ingredientParticle,
                               .sound = Sound::PowderLoop,
                               .fills = bowlLayers.back(),
                               .empties = platePiece,
                               .piles = true};
    addStep<Pour>(tool, pouring).say(vegetable.voice);
}

void Sandwich_Level1::addSeasoningSteps() {
    const Shaker shaker(*this, bowlGoal(kOverBowl), Shaker::kBrisk);
    // Captures by reference because it is called only within this function, while the shaker is
    // still there.
    const auto season = [&](const Seasoning& seasoning, const char* layer, const char* voice) {
        shaker.addStep(seasoning, onTable(516, 580), addClearLayer(cheeseLayer, layer)).say(voice);
    };
    season(kSalt, "sw1_bowl_salt.png", "add salt.mp3");
    season(kPepper, "sw1_bowl_pepper.png", "add pepper.mp3");
    season(kCumin, "sw1_bowl_cumin.png", "add cumin powder.mp3");
}

void Sandwich_Level1::onStirCount(int count) {
    if (count == kCountToMix) {
        mixedLayer->setOpacity(kOpaque);
        // The mixed layer is a child of the cheese layer, which is cleared here too, so this
        // relies on opacity not passing from parent to child. The seasonings' layers are not in
        // the list and are left as they are.
        for (Sprite* layer : bowlLayers) {
            layer->setOpacity(0);
        }
    } else if (count == kCountToSmooth) {
        mixedLayer->setPicture("sw1_bowl_ani2.png");
    }
}

}  // namespace mirabun
