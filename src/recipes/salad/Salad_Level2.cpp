/*
 * Takes each egg through three steps: onto the board, under the knife, onto the serving plate.
 * Only the first take step exists at the start; dropping an egg adds its cut and serve steps, and
 * serving it adds the next take step or clears the table. Steps are therefore added before
 * nextStep is run. eggsPlated picks the slot on the plate and decides whether the props slide in.
 */
#include "recipes/salad/Salad_Level2.h"

#include "recipes/template/KnifeStroke.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr Vec2 kEggPlateParked{-250, 685};
constexpr Vec2 kKnifeParked{1369, 265};
constexpr Vec2 kBoardPoint{363, 369};
constexpr Vec2 kBoardHint{378, 559};
constexpr std::array<Vec2, 2> kPlateSlots{{{641, 696}, {643, 631}}};
constexpr double kEggOnPlateScale = 0.5;
// The knife passes over the egg, and lies beneath it when the egg is carried off.
constexpr int kCuttingZ = 11;
constexpr int kLaidDownZ = 9;

}  // namespace

Salad_Level2::Salad_Level2()
    : RecipeScene({.tableHeight = 370,
                   .banner = Banner::Hidden,
                   .adAlways = AdmobHelper::loadChartBoost,
                   .Next_Wait = ScreenManager::onSalad_Level3}) {}

void Salad_Level2::addSprites() {
    choppingBoard = addProp("S_screen2_chopping_board.png", onTable(384, 370));
    eggPlate = addProp("S_screen1_plate.png", onTable(kEggPlateParked));
    servingPlate = addProp("S_screen1_plate.png", onTable(1444, 685));
    eggs = {{addProp("S_screen2_egg.png", onTable(-250, 708), 1), onTable(84, 708)},
            {addProp("S_screen2_egg.png", onTable(-250, 678), 2), onTable(146, 678)}};
    for (const auto& egg : eggs) {
        egg.sprite->setScale(kEggOnPlateScale * scaleMin);
    }
    knife = addProp("knife.png", onTable(kKnifeParked), kCuttingZ);
}

void Salad_Level2::addTakeStep() {
    const Tool holder{.sprite = eggPlate,
                      .rest = onTable(124, 685),
                      .hint = {onTable(109, 854)},
                      .goal = {{choppingBoard}, onTable(368, 375), Hint{onTable(kBoardHint)}},
                      .entry = entry()};
    // The later steps are bound to the egg the player chose, which is unknown until this drop. The
    // egg grows from half size to full size on the board.
    addStep<PieceDrag>(holder, eggs, [this](Sprite* egg) {
        egg->setPosition(onTable(kBoardPoint));
        egg->setScale(scaleMin);
        addCutStep(egg);
        addServeStep(egg);
        run(sequence(praise(egg), delay(0.5), nextStep()));
    });
}

// The first cut leaves the knife at kLaidDownZ, so onEnter raises it again for the second egg,
// when it does not slide in. Halving changes the picture of the same sprite, so the serve step
// carries the cut egg.
void Salad_Level2::addCutStep(Sprite* egg) {
    const Tool tool{.sprite = knife,
                    .rest = onTable(569, 265),
                    .hint = {onTable(561, 532)},
                    .goal = {{egg}, onScreen(367, 507), Hint{onTable(kBoardHint)}},
                    .entry = entry(),
                    .onEnter = [this] { knife->setZ(kCuttingZ); }};
    const auto halve = [this, egg] {
        egg->setPicture("S_screen2_egg1.png");
        run(praise(egg));
    };
    addStep<KnifeStroke>(
        tool, KnifeStroke::Params{.from = onTable(376, 338),
                                  .to = onTable(371, 95),
                                  .onCut = halve,
                                  .afterwards = call([this] { knife->setZ(kLaidDownZ); })});
}

void Salad_Level2::addServeStep(Sprite* egg) {
    Tool tool{.sprite = egg,
              .rest = onTable(kBoardPoint),
              .hint = {onTable(kBoardHint)},
              .goal = {{servingPlate}, onTable(637, 766), Hint{onTable(642, 855)}},
              .entry = Entry::InPlace};
    // The egg is already on the board, so it is the serving plate that comes in, once, for the
    // first egg. The entry delay is the plate's pause plus its travel, which keeps the step
    // waiting until the plate has arrived.
    if (entry() == Entry::SlidesIn) {
        constexpr double kPause = 1.1;
        tool.entryDelay = kPause + kEntrySeconds;
        tool.onEnter = [this] {
            servingPlate->run(sequence(delay(kPause), moveTo(kEntrySeconds, onTable(644, 685))));
        };
    }
    addStep<Drag>(tool, [this, egg] { serve(egg); });
}

void Salad_Level2::serve(Sprite* egg) {
    // The next take step is given both eggs again, with this one marked as placed.
    egg->setTag(Tag::Placed);
    // The increment comes after the slot is read: the first egg gets slot 0 and then z 1, the
    // second gets slot 1 and z 2.
    egg->setPosition(onTable(kPlateSlots[eggsPlated++]));
    egg->setScale(kEggOnPlateScale * scaleMin);
    egg->setZ(static_cast<int>(eggsPlated));
    const bool last = eggsPlated == eggs.size();
    // Has to come before nextStep below. The new take step sees eggsPlated at 1, so its entry is
    // in place. After the second egg no step is added.
    last ? clearTable() : addTakeStep();
    run(sequence(praise(egg), delay(last ? 1.5 : 0), nextStep()));
}

void Salad_Level2::clearTable() {
    eggPlate->run(sequence(delay(0.5), moveTo(kReturnSeconds, onTable(kEggPlateParked))));
    knife->run(sequence(delay(0.5), moveTo(kReturnSeconds, onTable(kKnifeParked))));
    // The eggs are separate sprites, not children of the plate, so all three move by the same
    // distance to stay together.
    for (Sprite* served : {servingPlate, eggs[0].sprite, eggs[1].sprite}) {
        served->run(sequence(delay(1.5), moveBy(kEntrySeconds, onScreen(-250, 0))));
    }
}

}  // namespace mirabun
