/*
 * Builds the scene in which paneer, three seasonings, milk and coriander go into a bowl and are
 * then stirred. Each ingredient is a layer in the bowl that starts out clear and is brought up by
 * its own step, so the steps share bowlLayers. One plate serves twice, first with the paneer and
 * later with the coriander, so the order of those steps matters. The steps hold pointers to the
 * sprites, which therefore have to exist before addSteps runs. Stirring finally swaps the separate
 * layers for one mixture.
 */
#include "recipes/paneer_roll/Paneer_Roll1.h"

#include "recipes/template/Shaker.h"
#include "recipes/template/SideTool.h"
#include "recipes/template/Stir.h"

namespace mirabun {
namespace {

constexpr Seasoning kHotSpices{.pictures = "hot_spices", .grain = "small_hot_spices.png"};
constexpr const char* kClosedCarton = "plorvy2_milk.png";

constexpr Vec2 kOverBowl{381, 596};
constexpr Vec2 kCartonParked{1394, 718};
// Shared by the milk and the coriander, so a change here alters both pours.
constexpr double kPourHoldSeconds = 3.2;
// The crumbled paneer falls from its plate for so long, and is all in the bowl by the praise.
constexpr double kCrumblingSeconds = 0.7;
// Counted from the drop. It must be longer than the life of a crumb, as the fade gets only what is
// left of it.
constexpr double kPaneerInSeconds = 0.8;

// The stir counts at which the filling looks better mixed.
constexpr int kRoughlyMixed = 15;
constexpr int kHalfMixed = 30;
constexpr int kWellMixed = 45;

}  // namespace

Paneer_Roll1::Paneer_Roll1()
    : RecipeScene({.tableHeight = 365,
                   .opening = Opening::Board,
                   .Next_Wait = ScreenManager::onPaneer_Roll2}) {}

void Paneer_Roll1::addSprites() {
    bowl = addMixingBowl(*this);
    Sprite* paneer = addSprite(bowl, "PR_screen1_bowl_paneer.png", {233, 228});
    paneer->setOpacity(0);
    // In the order of BowlLayer, which indexes this array. The paneer has to be made first, since
    // the others are attached to it.
    bowlLayers = {paneer,
                  addClearLayer(paneer, "PR_screen1_bowl_salt.png"),
                  addClearLayer(paneer, "PR_screen1_bowl_pepper.png"),
                  addClearLayer(paneer, "PR_screen1_bowl_garam_masala.png"),
                  addClearLayer(paneer, "PR_screen1_bowl_milk.png"),
                  addClearLayer(paneer, "PR_screen1_bowl_coriander_leaves.png"),
                  addClearLayer(paneer, "PR_screen1_bowl_mix.png")};

    plate = addProp("S_screen1_plate.png", onTable(kPlateParked));
    plateFood = addCentred(plate, "PR_screen1_plate_paneer.png");
    milkCarton = addProp(kClosedCarton, onTable(kCartonParked), 7);
    loggedSpace = milkCarton;
}

void Paneer_Roll1::addSteps() {
    addPaneerStep();
    addSeasoningSteps();
    addMilkStep();
    addCorianderStep();
    const Stir::Params stir{.mixLayer = bowlLayers[kPaneer],
                            .onCount = [this](int count) { onStirCount(count); }};
    Stir::addBowlStep(*this, bowl, onTable(kOverBowl), stir).say("mix it well.mp3");
}

// Shared by the steps that add something to the bowl, so that their target, marker and hand stay
// the same.
Goal Paneer_Roll1::bowlGoal() const {
    return {{bowl}, onTable(kOverBowl), Hint{onTable(385, 648)}};
}

void Paneer_Roll1::addPaneerStep() {
    Particles* crumbs = addFallingPieces(plate);
    crumbs->setPicture("PR_screen1_paneer_pieces.png");
    const auto tipIn = [this, crumbs] {
        Sprite* paneer = bowlLayers[kPaneer];
        plate->setPosition(onTable(kPlateOverBowl));
        DelaySound(Sound::Whoosh);
        crumbs->run(sequence(show(), delay(kCrumblingSeconds), hide()));
        // Faded, not removed: the coriander step fills the same sprite again.
        plateFood->run(fadeTo(kCrumblingSeconds, 0));
        // The heap shows as the first crumbs reach it.
        const double landing = crumbs->lifeSeconds();
        paneer->run(
            sequence(delay(landing), fadeTo(kPaneerInSeconds - landing, kOpaque), praise(paneer)));
        // At 1.1 seconds the fall of the crumbs (0.7) and the fade of the heap (0.8) are over. The
        // next step starts only once the plate is back in its parked place.
        plate->run(sequence(delay(1.1), moveTo(kReturnSeconds, onTable(kPlateParked)), nextStep()));
    };
    addStep<Drag>(sideTool(*this, plate, bowlGoal()), tipIn).say("add grated paneer in bowl.mp3");
}

void Paneer_Roll1::addSeasoningSteps() {
    const Shaker shaker(*this, bowlGoal(), Shaker::kBrisk);
    shaker.addStep(kSalt, onTable(452, 558), bowlLayers[kSalted]).say("add salt.mp3");
    shaker.addStep(kPepper, onTable(524, 486), bowlLayers[kPeppered]).say("add pepper.mp3");
    shaker.addStep(kHotSpices, onTable(548, 554), bowlLayers[kSpiced]).say("add hot spices.mp3");
}

void Paneer_Roll1::addMilkStep() {
    // The carton closes again only if it is let go; once it has poured, it leaves open.
    const Tool tool{.sprite = milkCarton,
                    .rest = onTable(626, 718),
                    .hint = {onTable(617, 880)},
                    .goal = bowlGoal(),
                    .heldPicture = "plorvy2_milk1.png",
                    .picksAgain = true,
                    .onReturn = [this] { milkCarton->setPicture(kClosedCarton); }};
    // The stream is attached to the carton, so its place {-20, 199} is not passed through onTable
    // as the points of the table are.
    const Pour::Params pour{.at = onTable(484, 626),
                            .angle = -90,
                            .holdSeconds = kPourHoldSeconds,
                            .park = onTable(kCartonParked),
                            .stream = addStream(milkCarton, "milk (2).plist", {-20, 199}, 90),
                            .fills = bowlLayers[kMilk]};
    addStep<Pour>(tool, pour).say("add milk.mp3");
}

void Paneer_Roll1::addCorianderStep() {
    Particles* corianderParticle = addFallingPieces(plate);
    corianderParticle->setPicture("PR_screen1_coriander_pieces.png");
    Tool tool = sideTool(*this, plate, bowlGoal());
    // The change waits for the step to start. When the step is added, the plate still has to show
    // the paneer; by the time it starts, the paneer step has faded the food to 0.
    tool.onEnter = [this] {
        plateFood->setPicture("PR_screen1_plate_coriander.png");
        plateFood->setPosition(plate->centre());
        plateFood->setOpacity(kOpaque);
    };
    const Pour::Params pour{.at = onTable(kPlateOverBowl),
                            .holdSeconds = kPourHoldSeconds,
                            .backSeconds = 1,
                            .park = onTable(kPlateParked),
                            .stream = corianderParticle,
                            .sound = Sound::PowderLoop,
                            .fills = bowlLayers[kCoriander],
                            .empties = plateFood,
                            .piles = true};
    addStep<Pour>(tool, pour).say("add coriander.mp3");
}

// Each change comes at exactly its count, so the counts have to be reported one by one: if 15 were
// passed over, the separate layers would stay in sight.
void Paneer_Roll1::onStirCount(int count) {
    Sprite* mixture = bowlLayers[kMix];
    if (count == kRoughlyMixed) {
        // The mixture hangs on the paneer, which is made clear here too, so this relies on opacity
        // not passing from a sprite to what it carries.
        for (Sprite* layer : bowlLayers) {
            layer->setOpacity(layer == mixture ? kOpaque : 0);
        }
    } else if (count == kHalfMixed) {
        // The numbers of the pictures run backwards: mix_2 comes at 30 and mix_1 at 45.
        mixture->setPicture("PR_screen1_bowl_mix_2.png");
    } else if (count == kWellMixed) {
        mixture->setPicture("PR_screen1_bowl_mix_1.png");
    }
}

}  // namespace mirabun
