/*
 * Plays the cooking of the soup as a chain of steps: `addSprites` builds the nodes, and `addSteps`
 * then hands them to the steps in the order of the recipe. What is in the pan is a stack of layers
 * under soupBase, transparent or scaled to nothing until a step brings them out. Dishes, spoon and
 * bowl serve several steps, so they get their pictures when a step begins, not when it is added.
 * The sprites must exist first, because the steps keep pointers to them.
 */
#include "recipes/vegetable_soup/Vegetable_Soup1.h"

#include "recipes/template/DippingSpoon.h"
#include "recipes/template/Shaker.h"
#include "recipes/template/SideTool.h"
#include "recipes/template/Stir.h"
#include "recipes/template/Tap.h"

namespace mirabun {
namespace {

using Helping = Vegetable_Soup1::Helping;
using Liquid = Vegetable_Soup1::Liquid;

// clang-format off
constexpr Helping kVegetables[] = {
    {"soup_onion_bowl.png",   "onion_piece.png",  "soup_onion_ani1.png",   "add onion.mp3"},
    {"soup_garlic_bowl.png",  "garlic_piece.png", "soup_garlic_ani1.png",  "add garlic.mp3"},
    {"soup_carrot_bowl.png",  "carrot_piece.png", "soup_carrot_ani1.png",  "add carrot.mp3"},
    {"soup_celery_bowl.png",  "celery_piece.png", "soup_celery_ani1.png",  "add celery.mp3"},
    {"soup_cabbage_bowl.png", "cabbage2.png",     "soup_cabbage_ani1.png", "add cabbage.mp3"},
    {"soup_mater_bowl.png",   "matar1_1.png",     "soup_mater_ani1.png",   "add peas.mp3"},
};
constexpr Helping kBayLeaves
    {"bowl1_bay_leaf.png",    "bay_leaf_piece.png", "soup_bay_leaf.png",    "add bay leaves.mp3"};
constexpr Helping kPotato
    {"bowl1_boil_potato.png", "potato_piece.png",   "soup_boil_potato.png", "add boil potato.mp3"};
constexpr Helping kCorn
    {"bowl1_corn.png",        "corn_piece.png",     "soup_corn.png",        "add corn.mp3"};
// clang-format on

constexpr Liquid kPuree{.inBowl = "bowl_sauce.png",
                        .inSpoon = "chili_sauce_spoon.png",
                        .stream = "sauce_animation.png",
                        .inPan = "soup_tomato_sauce.png",
                        .firstSpread = 0.8,
                        .voice = "add tomato puree.mp3"};
// The spread is the scale that the liquid reaches in the pan with the first spoonful; the second
// brings it to 1.
constexpr Liquid kBroth{.inBowl = "bowl_veg_broth.png",
                        .inSpoon = "spoon_veg_broth.png",
                        .stream = "veg_broth_animation.png",
                        .inPan = "soup_veg_broth.png",
                        .firstSpread = 0.5,
                        .voice = "add vegetable broth.mp3"};

constexpr Seasoning kHerbs{"dried_herbs"};

// How the vegetables change as they are stirred, and soak up the oil.
struct Softening {
    // Compared for equality with the running count, so it must lie between 1 and kFirstStirCount
    // to take effect.
    int stirCount;
    // Takes the place of the picture's name from "_ani" to its end.
    const char* pictureEnd;
    int oilOpacity;
};
constexpr Softening kSoftenings[] = {{20, "_ani2.png", 150}, {40, "_ani3.png", 0}};
constexpr int kFirstStirCount = 50;
constexpr int kLastStirCount = 63;
// The last of the 63 stirs gives 63 * 4 = 252, the highest opacity that the finished soup gets
// here. The two numbers belong together: a change to one shifts that end value.
constexpr int kOpacityPerStir = 4;

constexpr int kPanZ = 2;
constexpr int kToolZ = 4;
// In the pan, over the layers that are added at 0.
constexpr int kCookedSoupZ = 1;
// The corn goes in after the soup has cooked, so it must lie above the cooked soup at 1, yet below
// the finished soup at 11, which covers it during the last stirring.
constexpr int kCornZ = 10;
constexpr int kFinishedSoupZ = 11;
constexpr Vec2 kSpatulaParked{967, 657};
// The spoon leans on the dish's rim, with its handle under the hand's finger.
constexpr Vec2 kSpoonRest{624, 761};
// At the same height as kSpoonRest and 500 units to its right, so the spoon comes and goes on a
// level line.
constexpr Vec2 kSpoonParked{1124, 761};
// In the spoon's space.
constexpr Vec2 kStreamStart{1, -68};
// From the spoon's middle, where the finger holds it, to the middle of its bowl.
constexpr Vec2 kSpoonBowl{-41, -62};
constexpr Vec2 kStreamEnd{1, -89};
// The lid is smaller while it lies aside and gets its full size when it is picked up.
constexpr double kLidRestScale = 0.7;

}  // namespace

Vegetable_Soup1::Vegetable_Soup1()
    : RecipeScene({.tableHeight = 407,
                   .opening = Opening::Board,
                   .nextY = 850,
                   .Next_Wait = ScreenManager::onVegetable_Soup2}) {}

void Vegetable_Soup1::addSprites() {
    // The stove comes first because the pan layers hang on its pan. The later layers are children
    // of this one, so the stir steps turn the whole soup by rotating it alone.
    soupBase = addSprite(stove.emplace(*this, kPanZ).pan(), "soup_oil.png", Stove::kPanMiddle);
    soupBase->setOpacity(0);
    readySoup = addClearLayer(soupBase, "ready_soup.png", kCookedSoupZ);
    readySoupTop = addClearLayer(soupBase, "ready_soup1.png", kFinishedSoupZ);

    plate = addCarrier("S_screen1_plate.png", kVegetables[0], 0.5);
    spatula = addProp("spatula_spoon.png", onTable(kSpatulaParked), kToolZ);
    soupBowl = addProp("soup_bowl.png", onTable(kPlateParked), kToolZ);
    bowlSauce = addCentred(soupBowl, kPuree.inBowl);
    spoon = addProp("spoon_small.png", onTable(kSpoonParked), kToolZ);
    loggedSpace = spoon;
    spoonLoad = addClearLayer(spoon, kPuree.inSpoon);
    spoonStream = addSprite(spoon, kPuree.stream, kStreamStart);
    spoonStream->setVisible(false);
    seasoningBowl = addCarrier("soup_bowl1.png", kBayLeaves, 1);
    lid = addProp("soup_pan_lid.png", onScreen(1390, 681), kToolZ);
    lid->setScale(kLidRestScale * scaleMin);
}

// One dish serves several tipping steps in turn. The helping given here sets the first picture of
// the heap; after that, each step puts in its own.
Vegetable_Soup1::Carrier Vegetable_Soup1::addCarrier(const char* picture, const Helping& first,
                                                     double backSeconds) {
    Sprite* dish = addProp(picture, onTable(kPlateParked), kToolZ);
    return {dish, addCentred(dish, first.heap), addFallingPieces(dish), backSeconds};
}

void Vegetable_Soup1::onNextLevel() {
    // Actions still running on the button would go on changing it during the fade, so they are
    // stopped first.
    nextItem->stopAllActions();
    nextItem->run(fadeTo(0.4, 0));
    RecipeScene::onNextLevel();
}

// The order of these calls is the order of the recipe. It also stacks the pan, since layers of
// equal z draw in the order in which they are added.
void Vegetable_Soup1::addSteps() {
    stove->addLightStep();
    stove->addOilStep(kToolZ, soupBase);
    for (const Helping& vegetable : kVegetables) {
        // `soften` changes the layers kept here. The later helpings are left out, because they
        // have a single picture in the pan and go in after the first stirring.
        vegetableLayers.push_back(addTippingStep(plate, vegetable));
    }
    addStirStep(kFirstStirCount, [this](int count) { soften(count); });
    addSpoonSteps(kPuree);
    addSpoonSteps(kBroth);
    addTippingStep(seasoningBowl, kBayLeaves);
    addTippingStep(seasoningBowl, kPotato);
    addShakerSteps();
    addLidSteps();
    addTippingStep(seasoningBowl, kCorn)->setZ(kCornZ);
    addStirStep(kLastStirCount,
                [this](int count) { readySoupTop->setOpacity(count * kOpacityPerStir); });
    stove->addTurnOffStep();
}

Tool Vegetable_Soup1::panTool(Sprite* sprite, Vec2 rest) const {
    return sideTool(*this, sprite, stove->overPan(), rest);
}

// The layer is made at once but stays transparent until the tipping fills it. It is returned so
// that the caller can keep it or change its z.
Sprite* Vegetable_Soup1::addTippingStep(const Carrier& carrier, const Helping& helping) {
    Sprite* layer = addClearLayer(soupBase, helping.inPan);
    Tool tool = panTool(carrier.dish, kPlateRest);
    // Both are captured by value, because this runs long after the call has returned; the
    // carrier's copy still points to the same sprites. The heap is made opaque again because the
    // dish's previous tipping emptied it.
    tool.onEnter = [carrier, helping] {
        carrier.content->setPicture(helping.heap);
        carrier.content->setOpacity(kOpaque);
        carrier.pieces->setPicture(helping.piece);
    };
    const Pour::Params tipping{.at = onTable(328, 641),
                               .moveSeconds = 0.3,
                               .holdSeconds = 2.5,
                               .backSeconds = carrier.backSeconds,
                               .park = onTable(kPlateParked),
                               .endDelay = 0.5,
                               .stream = carrier.pieces,
                               .sound = Sound::PowderLoop,
                               .flow = {0.5, 2.5},
                               .fills = layer,
                               .empties = carrier.content,
                               .piles = true};
    addStep<Pour>(tool, tipping).say(helping.voice);
    return layer;
}

void Vegetable_Soup1::addStirStep(int endCount, std::function<void(int)> onCount) {
    // Points are given in the table's units but placed by the pan, so that spatula, hint and box
    // keep to it on a wide screen. The marker at (275, 475) is within 3 units of kPanOnTable,
    // (278, 473).
    const auto byPan = [this](double x, double y) { return onTableBy(Stove::kPanOnTable, {x, y}); };
    const Tool tool{.sprite = spatula,
                    .rest = byPan(367, 657),
                    .hint = {byPan(360, 720), 180},
                    .goal = {{stove->pan()}, byPan(275, 475)}};
    addStep<Stir>(tool, Stir::Params{.box = Rect::between(byPan(265, 479), byPan(479, 683)),
                                     .mixLayer = soupBase,
                                     .endCount = endCount,
                                     .park = onTable(kSpatulaParked),
                                     .onCount = std::move(onCount)});
}

// Called at each count of the first stirring, but it acts at 20 and 40 alone; the other counts
// find no stage and return.
void Vegetable_Soup1::soften(int stirCount) {
    const auto* stage = std::ranges::find(kSoftenings, stirCount, &Softening::stirCount);
    if (stage == std::end(kSoftenings)) {
        return;
    }
    soupBase->setOpacity(stage->oilOpacity);
    for (Sprite* layer : vegetableLayers) {
        // "soup_onion_ani1.png" is cut to "soup_onion" and becomes "soup_onion_ani2.png" at count
        // 20. At 40 the same cut works on that name and gives "soup_onion_ani3.png". A name
        // without "_ani" would stay whole and get the ending after its extension, so the pan
        // pictures of kVegetables must contain it.
        const std::string stem = layer->picture().substr(0, layer->picture().rfind("_ani"));
        layer->setPicture(stem + stage->pictureEnd);
    }
}

// Each liquid takes two steps, one per spoonful, which share one layer in the pan. The first also
// brings the bowl, and the second sends bowl and spoon away.
void Vegetable_Soup1::addSpoonSteps(const Liquid& liquid) {
    Sprite* layer = addCentred(soupBase, liquid.inPan);
    // The liquid is seen to spread by growing from nothing, so the layer starts at scale 0 instead
    // of transparent.
    layer->setScale(0);
    const Action goBack = sequence(delay(0.5), moveTo(kReturnSeconds, onTable(kSpoonRest)));

    Tool first = panTool(spoon, kSpoonRest);
    first.onEnter = [this, liquid] { bringLiquid(liquid); };
    const auto pourFirst = [this, layer, goBack, spread = liquid.firstSpread] {
        emptySpoon(layer, spread, goBack);
    };
    addSpoonfulStep(first, pourFirst).say(liquid.voice);

    Tool second = panTool(spoon, kSpoonRest);
    // The first spoonful has left the spoon at its resting place, so it does not slide in again.
    second.entry = Entry::InPlace;
    addSpoonfulStep(second, [this, layer, goBack] {
        const Action leave = moveTo(kReturnSeconds, onTable(kSpoonParked));
        emptySpoon(layer, 1, sequence(praise(stove->pan()), goBack, leave));
        // Apart from the time that the praise takes, the spoon starts to leave after 0.5 + 2.3 +
        // 0.5 + 0.5 = 3.8 seconds, so the bowl goes at the same moment. A change to the delays in
        // `emptySpoon` or goBack has to be matched here.
        soupBowl->run(sequence(delay(3.8), moveTo(kReturnSeconds, onTable(kPlateParked))));
    });
}

Step& Vegetable_Soup1::addSpoonfulStep(Tool tool, Callback onDrop) {
    tool.workingEnd = kSpoonBowl;
    const auto shrink = [this] {
        // The scale is read at the dip, so the liquid sinks a little further with each spoonful:
        // from 1 to 0.9, then to 0.8. `bringLiquid` sets it back to 1 for the next liquid.
        bowlSauce->run(sequence(delay(0.4), scaleTo(0.4, bowlSauce->scale().x - 0.1)));
    };
    return addStep<DippingSpoon>(tool, DippingSpoon::Params{.load = spoonLoad,
                                                            .dipSeconds = 0.5,
                                                            .dipOffset = Vec2{-10, -10},
                                                            .dipClosesInput = true,
                                                            .dipWhooshes = false,
                                                            .onDip = shrink,
                                                            .onDrop = std::move(onDrop)});
}

// Runs as the liquid's first step begins. If the pictures were set while the steps are added, the
// broth's would replace the puree's before either was poured.
void Vegetable_Soup1::bringLiquid(const Liquid& liquid) {
    bowlSauce->setPicture(liquid.inBowl);
    bowlSauce->setScale(1);
    spoonLoad->setPicture(liquid.inSpoon);
    spoonStream->setPicture(liquid.stream);
    bringIn(soupBowl, onTable(kPlateRest));
}

// Starts three timelines together, for spoon, stream and layer; the spoon's is the one that ends
// the step. What is passed as `afterwards` runs once the spoon has been tilted for 2.3 seconds and
// set straight.
void Vegetable_Soup1::emptySpoon(Sprite* layer, double spread, Action afterwards) {
    spoon->setPosition(onTable(322, 690));
    spoon->run(sequence(rotateTo(0.5, -5), delay(2.3), rotateTo(0, 0), std::move(afterwards),
                        delay(0.5), nextStep()));
    spoonLoad->run(sequence(delay(0.5), fadeTo(0.5, 0)));

    // The last pour left the stream at kStreamEnd, shrunk to 0.65 and faded out, so all three are
    // reset before it is shown again.
    spoonStream->setPosition(kStreamStart);
    spoonStream->setScale(1);
    spoonStream->setOpacity(kOpaque);
    spoonStream->run(sequence(delay(0.5), show(), sound(Sound::PourLoop),
                              spawn(moveTo(0.7, kStreamEnd), scaleTo(0.7, 0.65)), fadeTo(0.5, 0),
                              sound(Sound::StopAll), hide()));
    // The stream starts at 0.5 and takes 0.7 seconds to come down, so the layer begins to grow at
    // 1.2, as it arrives. Both are done at 1.7. The scale goes on from where the last spoonful
    // left it: for the puree 0 to 0.8, then 0.8 to 1.
    layer->run(sequence(delay(1.2), scaleTo(0.5, spread)));
}

void Vegetable_Soup1::addShakerSteps() {
    const Shaker shaker(*this, stove->overPan(), {.shakeSeconds = 0.5, .holdSeconds = 2});
    const auto shake = [&](const Seasoning& seasoning, const char* inPan, const char* voice) {
        // The layer is created with its step, so the herbs lie over the pepper and the pepper over
        // the salt.
        shaker.addStep(seasoning, onTable(421, 646), addClearLayer(soupBase, inPan)).say(voice);
    };
    shake(kSalt, "soup_salt.png", "add salt.mp3");
    shake(kPepper, "soup_pepper.png", "add pepper.mp3");
    shake(kHerbs, "soup_dried_thyme.png", "add dried thyme.mp3");
}

void Vegetable_Soup1::addLidSteps() {
    Tool tool = panTool(lid, {622, 681});
    tool.picksAgain = true;
    tool.onPick = [this] { lid->setScale(scaleMin); };
    // Undoes the growth of onPick when the lid is let go, in the time that a tool takes to go
    // back.
    tool.onRelease = [this] { lid->run(scaleTo(kReturnSeconds, kLidRestScale * scaleMin)); };
    const auto cook = [this] {
        lid->setPosition(onTable(280, 471));
        // The soup changes beneath the lid, and the next step waits for the whole fade: 0.5 + 5 =
        // 5.5 seconds after the lid is put on.
        readySoup->run(sequence(delay(0.5), fadeTo(5, kOpaque), nextStep()));
    };
    addStep<Drag>(tool, cook).say("cook it 5 min.mp3");

    const auto lift = [this] {
        // The height is read at the tap, when the lid already lies on the pan, so it slides off
        // level to the left.
        lid->run(sequence(moveTo(1, {-700 * scaleX, lid->position().y}), praise(stove->pan()),
                          delay(0.5), nextStep()));
    };
    addStep<Tap>(
        Tap::Params{.target = lid, .hand = addTapHand(lid, {}), .clicks = false, .onTap = lift});
}

}  // namespace mirabun
