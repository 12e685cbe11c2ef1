/*
 * Fries three rolls in a chain of steps: light the stove, add oil, tip the plate into the pan,
 * turn the stove off, then skim once for each roll. addSprites has to run first, because the steps
 * dereference the stove it builds and capture its sprites. A roll has one sprite on the plate and
 * another in the pan, and moves between them by hiding one and showing the other.
 */
#include "recipes/paneer_roll/Paneer_Roll3.h"

#include "engine/Files.h"
#include "engine/Particles.h"
#include "recipes/paneer_roll/Skimmer.h"

namespace mirabun {
namespace {

constexpr const char* kRawRoll = "PR_screen3_bread.png";
constexpr int kGolden = 3;
constexpr int kPanZ = 5;
constexpr int kToolZ = 7;

constexpr std::array<Vec2, kRolls> kPlacesInPan{{{207, 235}, {207, 171}, {207, 100}}};
constexpr double kInPanScale = 0.5;
// The same places in the space of the plate while it is over the pan.
constexpr std::array<Vec2, kRolls> kRollSlide{{{105, -78}, {108, -144}, {107, -213}}};

constexpr Vec2 kPlateHint{621, 868};
// Where the plate waits, out of sight, while the rolls fry.
constexpr Vec2 kPlateAside{1126, 680};
constexpr Vec2 kSkimmerRest{631, 434};
// Where the skimmer waits before it comes in, and where it goes when all are served.
constexpr Vec2 kSkimmerParked{1431, 434};
constexpr Vec2 kSkimmerGone{1131, 434};
constexpr double kSkimmerAngle = -30;

std::string friedRoll(int stage) {
    return numbered("PR_screen3_bread_ani_", stage, ".png");
}

}  // namespace

Paneer_Roll3::Paneer_Roll3()
    : RecipeScene({.tableHeight = 407, .Next_Wait = ScreenManager::onPaneer_Roll4}) {}

void Paneer_Roll3::addSprites() {
    Sprite* pan = stove.emplace(*this, kPanZ).pan();
    panOil = addSprite(pan, "PR_screen3_pan_oil.png", Stove::kPanMiddle);
    panOil->setOpacity(0);
    panRolls = addRolls(pan, kRawRoll, kPlacesInPan, kInPanScale);
    for (Sprite* roll : panRolls) {
        roll->setVisible(false);
    }

    plate = addProp("S_screen1_plate.png", onTable(kRollPlateParked), kToolZ);
    plateRolls = addRolls(plate, kRawRoll, kPlacesOnPlate, kOnPlateScale);

    skimmer = addProp("PR_screen3_zaro.png", onTable(kSkimmerParked), kToolZ);
    skimmer->setRotation(kSkimmerAngle);
    skimmerRoll = addSprite(skimmer, friedRoll(kGolden), {66, 41});
    skimmerRoll->setScale(kInPanScale);
    // Cancels the inherited tilt: -30 from the skimmer plus 30 here leaves the roll level, like
    // those in the pan.
    skimmerRoll->setRotation(-kSkimmerAngle);
    skimmerRoll->setVisible(false);
    skimmerProxy = addMarker("detectSpr_img.png", onScreen(502, 394));
    loggedSpace = skimmer;
}

void Paneer_Roll3::addSteps() {
    stove->addLightStep();
    // fryParticle is null until this callback runs, and stopFrying dereferences it, so the oil has
    // to come before the turn-off step.
    stove->addOilStep(kToolZ, panOil, [this] {
        fryParticle = addParticles(stove->pan(), "fry_oil.plist", stove->pan()->centre());
        fryParticle->setScale(0.5);
    });
    addFryStep();
    stove->addTurnOffStep([this] { stopFrying(); });
    for (size_t i = 0; i < kRolls; ++i) {
        addSkimStep(i);
    }
}

void Paneer_Roll3::addFryStep() {
    const Tool tool{.sprite = plate,
                    .rest = onTable(kRollPlateRest),
                    .hint = {onTable(kPlateHint)},
                    .goal = stove->overPan()};
    // The plate first jumps to the tipping point, wherever it was let go, because kRollSlide is
    // measured from there. The last roll lands after 1.2 seconds and the plate leaves at 1.7.
    // RoollAction, at the end, is what leads to the next step.
    const auto tipIn = [this] {
        plate->setPosition(onTable(277, 721));
        for (size_t i = 0; i < kRolls; ++i) {
            slideIntoPan(i);
        }
        plate->run(sequence(delay(1.7), moveTo(kReturnSeconds, onTable(kRollPlateRest)),
                            praise(stove->pan()), moveTo(kReturnSeconds, onTable(kPlateAside)),
                            after(0.5, [this] { RoollAction(); })));
    };
    addStep<Drag>(tool, tipIn).say("fry paneer roll in pan.mp3");
}

// The lowest roll goes first.
void Paneer_Roll3::slideIntoPan(size_t index) {
    // Index 2 starts at 0, index 1 at 0.4 and index 0 at 0.8 seconds. Scaling and moving take 0.4
    // seconds together, so the pan's roll appears just as the plate's one hides.
    const double start = 0.4 * static_cast<double>(kRolls - 1 - index);
    plateRolls[index]->run(sequence(delay(start), scaleTo(0.1, kInPanScale), sound(Sound::Whoosh),
                                    moveTo(0.3, kRollSlide[index]), hide()));
    panRolls[index]->run(sequence(delay(start + 0.4), show()));
}

void Paneer_Roll3::RoollAction() {
    DelaySound(Sound::FryLoop);
    for (Sprite* roll : panRolls) {
        // Read once, before any motion: both moves are absolute, so the shaking cannot drift.
        const Vec2 place = roll->position();
        roll->run(repeatForever(sequence(moveTo(0.3, place + Vec2{5, 5}), moveTo(0.3, place))));
    }
    // The pictures change after 1, 3 and 5 seconds, and the next step begins at 6.5.
    run(sequence(delay(1), brown(1), delay(2), brown(2), delay(2), brown(kGolden), delay(1.5),
                 nextStep()));
}

// Changes nothing when called: the pictures change when the sequence reaches the returned action.
Action Paneer_Roll3::brown(int stage) {
    return call([this, stage] {
        for (Sprite* roll : panRolls) {
            roll->setPicture(friedRoll(stage));
        }
    });
}

// The rolls' motion repeats forever, so without this they would still be moving while the skimmer
// lifts them.
void Paneer_Roll3::stopFrying() {
    DelaySound(Sound::StopAll);
    fryParticle->setVisible(false);
    for (Sprite* roll : panRolls) {
        roll->stopAllActions();
    }
}

void Paneer_Roll3::addSkimStep(size_t index) {
    Tool tool{.sprite = skimmer,
              .rest = onTable(kSkimmerRest),
              .hint = {onTable(kSkimmerRest + Vec2{50, 160})},
              .goal = stove->overPan(),
              .entry = Entry::InPlace};
    // Only the first skim brings anything in. The plate was left at kPlateAside after tipping, and
    // has to return to receive the rolls.
    if (index == 0) {
        tool.entry = Entry::SlidesIn;
        tool.onEnter = slideIn(plate, onTable(kRollPlateRest));
    }
    const Skimmer::Params params{
        .head = skimmerProxy,
        .load = skimmerRoll,
        .panRolls = panRolls,
        .loadedGoal = {{plate}, onTable(620, 692), Hint{onTable(kPlateHint)}}};
    addStep<Skimmer>(tool, params, [this, index] { serve(index); });
}

// The index counts servings, not places in the pan: whichever roll is lifted first lands in the
// top place on the plate. Sliding into the pan left this sprite raw, hidden, rescaled and off the
// plate, so all four are set again.
void Paneer_Roll3::serve(size_t index) {
    Sprite* roll = plateRolls[index];
    roll->setPicture(friedRoll(kGolden));
    roll->setPosition(kPlacesOnPlate[index]);
    roll->setScale(kOnPlateScale);
    roll->setVisible(true);

    const bool last = index + 1 == kRolls;
    skimmer->setPosition(onTable(718, 770));
    skimmer->run(sequence(praise(plate), delay(0.5), moveTo(kReturnSeconds, onTable(kSkimmerRest)),
                          last ? moveTo(kReturnSeconds, onTable(kSkimmerGone)) : delay(0),
                          nextStep()));
}

}  // namespace mirabun
