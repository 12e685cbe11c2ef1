/*
 * Makes one roll per pass: a slice is laid on the board, loses four crusts, is rolled flat,
 * filled, turned up by three taps and served on a plate. The scene then replaces itself with a new
 * instance until the set is full, and game.RollCount carries the progress from one to the next.
 * The constructor turns that count into rollsMade, which picks the slice to take, the place of the
 * finished roll and the amount of filling left. Within a pass, the middle of the slice is one
 * sprite from the cutting to the last turn, given new pictures on the way.
 */
#include "recipes/paneer_roll/Paneer_Roll2.h"

#include "engine/Files.h"
#include "recipes/paneer_roll/Roller.h"
#include "recipes/template/DippingSpoon.h"
#include "recipes/template/KnifeStroke.h"
#include "recipes/template/SliceDrag.h"
#include "recipes/template/Tap.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr const char* kSlice = "PR_screen2_bread.png";
constexpr const char* kRoll = "PR_screen2_bread_Roll_Dummy.png";

// In the order of their pictures.
enum SlicePart { kRightCrust, kLeftCrust, kMiddle, kTopCrust, kBottomCrust };

// One stroke and the crust that it frees. The points belong to the bread and go through onTableBy
// about kFlatDough, whereas nudge is a distance and goes through onScreen.
struct Cut {
    SlicePart crust;
    Vec2 marker;
    Vec2 heldHint;
    Vec2 from;
    Vec2 to;
    // How the crust comes away before it falls.
    Vec2 nudge;
    const char* knifePicture;
};

// clang-format off
constexpr Cut kCuts[] = {
    {kRightCrust,  {565, 518}, {547, 558}, {577, 380}, {577, 24},  {20, 0},  "knife.png"},
    {kLeftCrust,   {176, 529}, {195, 561}, {186, 380}, {186, 24},  {-20, 0}, "knife.png"},
    {kTopCrust,    {192, 538}, {207, 604}, {357, 537}, {725, 537}, {0, 20},  "knife1.png"},
    {kBottomCrust, {192, 163}, {206, 260}, {357, 179}, {725, 179}, {0, -20}, "knife1.png"},
};
// clang-format on

constexpr std::array<Vec2, kRolls> kSlicePlaces{{{105, 100}, {134, 138}, {87, 146}}};
// The scale of the filling in its bowl, by the number of spoonfuls taken.
constexpr std::array<double, kRolls + 1> kFillingLeft{1, 0.8, 0.6, 0};

// Each parked point is both where its sprite starts and where it is sent when it is done.
constexpr Vec2 kSlicePlateParked{-500, 680};
constexpr Vec2 kBowlParked{-500, 675};
constexpr Vec2 kSpoonParked{-500, 780};
// Level with the knife at rest, whose tip is under the hand's finger.
constexpr Vec2 kKnifeParked{1497, 310};
constexpr Vec2 kRollerParked{377, 1624};
constexpr Vec2 kFlatDough{376, 340};
constexpr Vec2 kRollRest{384, 400};

// Numbers 1 to 5 are the parts of the slice, 6 is the flattened bread and 7 to 9 are the turns of
// rolling it up.
std::string breadPicture(int number) {
    return numbered("PR_screen2_bread_", number, ".png");
}

// Raises the count of passes, and answers with the rolls already made. After a full set it starts
// again.
size_t countPass() {
    // The stored count ends one ahead of the result: 0 gives 0 and leaves 1, 2 gives 2 and leaves
    // 3. With kRolls at 3, the next pass finds 3, gives 0 and leaves 1.
    const size_t made = game.RollCount % kRolls;
    game.RollCount = static_cast<int>(made) + 1;
    return made;
}

}  // namespace

// The base is built before rollsMade, so the test for the ad sees the count before countPass
// raises it. A set that follows a full one finds kRolls there, not 0, and passes an empty
// callback.
Paneer_Roll2::Paneer_Roll2()
    : RecipeScene({.tableHeight = 380,
                   .banner = Banner::Hidden,
                   .adAlways = game.RollCount == 0 ? AdmobHelper::loadChartBoost : Callback(),
                   .releaseStopsSounds = true,
                   .Next_Wait = ScreenManager::onPaneer_Roll3}),
      rollsMade(countPass()) {}

void Paneer_Roll2::addSprites() {
    fillingBowl = addProp("PR_screen2_bowl.png", onTable(kBowlParked));
    fillingBowl->setScale(0.9 * scaleMin);
    bowlFilling = addCentred(fillingBowl, "PR_screen2_mix_1.png");
    // On the second pass rollsMade is 1 and the filling starts at 0.8, just as the first pass left
    // it.
    bowlFilling->setScale(kFillingLeft[rollsMade]);
    addPlates();
    addBread();
    wrapArea = addProp("PR_screen2_wrap_area.png", onTable(kFlatDough));
    knife = addProp("knife.png", onTable(kKnifeParked), 11);
    spoon = addProp("PR_screen2_spoon.png", onTable(kSpoonParked));
    spoonLoad = addClearLayer(spoon, "PR_screen2_spoon_mix.png");
    finishedRoll = addProp(kRoll, onTable(376, 200));
    // Clear until the last turn, but in use before that: it carries the tap hand, so moving it
    // shows where to tap next.
    finishedRoll->setOpacity(0);
    tapHint = addTapHand(finishedRoll, {});
    roller = addProp("PR_screen2_roller.png", onTable(kRollerParked));
}

void Paneer_Roll2::addPlates() {
    slicePlate = addProp("S_screen1_plate.png", onTable(kSlicePlateParked));
    servingPlate = addProp("S_screen1_plate.png", onTable(kRollPlateParked));
    loggedSpace = servingPlate;
    plateSlices = addRolls(slicePlate, kSlice, kSlicePlaces, 0.3);
    plateRolls = addRolls(servingPlate, kRoll, kPlacesOnPlate, kOnPlateScale);
    // The lowest index lies on top and is taken first. With one roll made, slice 0 is hidden, the
    // later ones still show, and only roll 0 lies on the serving plate.
    for (size_t i = 0; i < kRolls; ++i) {
        plateSlices[i]->setZ(static_cast<int>(kRolls - i));
        plateSlices[i]->setVisible(i >= rollsMade);
        plateRolls[i]->setVisible(i < rollsMade);
    }
}

void Paneer_Roll2::addBread() {
    boardSlice = addProp(kSlice, onTable(kSlicePlateParked));
    boardSlice->setScale(0.7 * scaleMin);
    // sliceParts is indexed by SlicePart, so the parts have to be added in the order of that enum.
    for (int part = kRightCrust; part <= kBottomCrust; ++part) {
        sliceParts.push_back(
            addProp(breadPicture(part + 1), onTable(376, part == kTopCrust ? 379 : 380)));
        sliceParts.back()->setVisible(false);
    }
    dough = sliceParts[kMiddle];
    fillingLayer = addProp("PR_screen2_breadRoll.png", onTable(kFlatDough));
    fillingLayer->setOpacity(0);
}

void Paneer_Roll2::addSteps() {
    addSliceStep();
    addCutStep(0).say(prompt("cut a bread.mp3"));
    for (size_t i = 1; i < std::size(kCuts); ++i) {
        addCutStep(i);
    }
    addRollerStep();
    addFillingStep();
    // Each turn names the place of the next tap: the first leaves the hand at y 333, the second at
    // y 430 for the last turn.
    addTurnStep(breadPicture(7), {376, 333}).say(prompt("roll it now.mp3"));
    addTurnStep(breadPicture(8), {376, 430});
    addLastTurnStep();
    addServeStep();
}

void Paneer_Roll2::addSliceStep() {
    const Tool tool{.sprite = boardSlice,
                    .rest = onTable(133, 680),
                    .hint = {onTable(122, 853)},
                    .goal = {sliceParts, onTable(374, 160), Hint{onTable(400, 570)}}};
    // The whole slice gives way to its five parts, which have waited hidden, so that each crust
    // can move by itself.
    const auto layDown = [this] {
        boardSlice->setVisible(false);
        for (Sprite* part : sliceParts) {
            part->setVisible(true);
        }
        run(sequence(delay(0.2), praise(dough), delay(1), nextStep()));
    };
    Sprite* slice = plateSlices[rollsMade];
    addStep<SliceDrag>(
        tool,
        SliceDrag::Params{.plate = slicePlate, .lying = slice, .handle = slice, .onDrop = layDown});
}

Step& Paneer_Roll2::addCutStep(size_t index) {
    const Cut& cut = kCuts[index];
    const Tool tool{.sprite = knife,
                    .rest = onTable(697, 310),
                    .hint = {onTable(688, 530)},
                    .goal = {sliceParts, onTableBy(kFlatDough, cut.marker),
                             Hint{onTableBy(kFlatDough, cut.heldHint)}},
                    .entry = index == 0 ? Entry::SlidesIn : Entry::InPlace,
                    .restPicture = "knife.png",
                    .picksAgain = true};
    // Built for every cut but used only by the fourth. The earlier ones just pause for 0.5
    // seconds, as the knife is needed again.
    const Action clearTable =
        sequence(delay(1), praise(dough), sendAway(slicePlate, onTable(kSlicePlateParked)),
                 moveTo(kReturnSeconds, onTable(kKnifeParked)), delay(0.5));
    const bool last = index + 1 == std::size(kCuts);
    return addStep<KnifeStroke>(tool,
                                KnifeStroke::Params{.from = onTableBy(kFlatDough, cut.from),
                                                    .to = onTableBy(kFlatDough, cut.to),
                                                    .picture = cut.knifePicture,
                                                    .onCut = [this, index] { dropCrust(index); },
                                                    .afterwards = last ? clearTable : delay(0.5)});
}

void Paneer_Roll2::dropCrust(size_t index) {
    const Cut& cut = kCuts[index];
    Sprite* crust = sliceParts[cut.crust];
    // The x of the fall is read while the sequence is built, before the nudge has run. So the
    // right crust moves 20 to the right, spins once, and drifts back to its first x as it falls,
    // 1.5 seconds in all.
    crust->run(sequence(moveBy(0.5, onScreen(cut.nudge)), rotateBy(0.5, 360),
                        moveTo(0.5, {crust->position().x, -500 * scaleY})));
}

void Paneer_Roll2::addRollerStep() {
    const Tool tool{
        .sprite = roller,
        .rest = onTable(377, 724),
        .hint = {onTable(363, 847)},
        .goal = {.marker = onTable(354, 372),
                 .hint = Hint{onTableBy(kFlatDough, {158, 357}), 180, HandMotion::Stroke}},
        .picksAgain = true};
    // The rest is copied into the callback, because tool is gone by the time the rolling ends.
    addStep<Roller>(tool, [this, rest = tool.rest] {
        dough->setPicture(breadPicture(6));
        dough->setPosition(onTable(kFlatDough));
        roller->run(sequence(moveTo(kReturnSeconds, rest), praise(dough),
                             moveTo(kReturnSeconds, onTable(kRollerParked)), delay(1), nextStep()));
    });
}

void Paneer_Roll2::addFillingStep() {
    const Tool tool{.sprite = spoon,
                    .rest = onTable(213, 780),
                    .hint = {onTable(172, 858), 180},
                    .goal = {{dough}, onTable(375, 210), Hint{onTable(366, 357)}},
                    .picksAgain = true,
                    .onEnter = slideIn(fillingBowl, onTable(140, 675))};
    // One entry further than at the start of the pass. rollsMade is at most kRolls - 1, so the
    // index stays inside the kRolls + 1 entries.
    const auto takeSpoonful = [this] {
        bowlFilling->run(sequence(delay(0.3), scaleTo(0.1, kFillingLeft[rollsMade + 1])));
    };
    const auto fill = [this, tool] {
        DippingSpoon::tipOut(tool, *spoonLoad, onTable(438, 319),
                             moveTo(kReturnSeconds, onTable(kSpoonParked)));
        fillingBowl->run(sequence(delay(3.5), moveTo(kReturnSeconds, onTable(kBowlParked))));
        fillingLayer->run(
            sequence(delay(0.5), fadeTo(2, kOpaque), praise(dough), delay(1), nextStep()));
    };
    addStep<DippingSpoon>(
        tool, DippingSpoon::Params{.load = spoonLoad, .onDip = takeSpoonful, .onDrop = fill});
}

Step& Paneer_Roll2::addTurnStep(const std::string& picture, Vec2 nextTap) {
    // Captures a copy of the picture's name, since the argument is a temporary that is gone before
    // the tap.
    const auto turn = [this, picture, nextTap] {
        fillingLayer->setVisible(false);
        dough->setPicture(picture);
        finishedRoll->setPosition(onTable(nextTap));
        run(sequence(delay(0.2), nextStep()));
    };
    return addStep<Tap>(Tap::Params{.target = wrapArea, .hand = tapHint, .onTap = turn});
}

void Paneer_Roll2::addLastTurnStep() {
    // The clear roll takes over from the bread here. It has to end at kRollRest, where the serving
    // step expects it in place.
    const auto finish = [this] {
        dough->setPicture(breadPicture(9));
        dough->setOpacity(0);
        finishedRoll->setOpacity(kOpaque);
        finishedRoll->setPosition(onTable(377, 523));
        finishedRoll->run(sequence(moveTo(1, onTable(kRollRest)), delay(0.2), praise(finishedRoll),
                                   delay(1), nextStep()));
    };
    addStep<Tap>(Tap::Params{.target = wrapArea, .hand = tapHint, .onTap = finish});
}

void Paneer_Roll2::addServeStep() {
    const Tool tool{.sprite = finishedRoll,
                    .rest = onTable(kRollRest),
                    .hint = {onTable(384, 543)},
                    .goal = {{servingPlate}, onTable(625, 723), Hint{onTable(620, 850)}},
                    .entry = Entry::InPlace,
                    .entryDelay = kEntrySeconds,
                    .picksAgain = true,
                    .onEnter = slideIn(servingPlate, onTable(kRollPlateRest))};
    addStep<Drag>(tool, [this] {
        // This roll has been lying hidden at its place on the plate; it shows as the carried one
        // hides.
        Sprite* served = plateRolls[rollsMade];
        finishedRoll->setVisible(false);
        served->setVisible(true);
        served->run(sequence(delay(0.2), praise(served)));
        servingPlate->run(
            sequence(delay(2.2), moveTo(kReturnSeconds, onTable(kRollPlateParked)), nextStep()));
    });
}

// With kRolls at 3, the passes with rollsMade 0 and 1 open this scene afresh, and its constructor
// raises the count; the pass with 2 leaves through the base class.
void Paneer_Roll2::onStepsDone() {
    if (rollsMade + 1 == kRolls) {
        RecipeScene::onStepsDone();
    } else {
        ScreenManager::goToScene(createScene<Paneer_Roll2>());
    }
}

}  // namespace mirabun
