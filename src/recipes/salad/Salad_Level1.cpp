/*
 * Boils two eggs through a chain of steps: light the stove, pour water, drop in each egg, turn the
 * stove off. addSprites puts the water, bubbles and boiled eggs in the pan before they are needed,
 * and the steps only reveal them, so it has to run before addSteps.
 */
#include "recipes/salad/Salad_Level1.h"

#include "recipes/template/Pour.h"

namespace mirabun {
namespace {

constexpr const char* kEgg = "S_screen1_egg.png";
constexpr const char* kUprightJug = "S_screen1_water_jug2.png";
constexpr Vec2 kPlateParked{1424, 648};

}  // namespace

Salad_Level1::Salad_Level1()
    : RecipeScene({.tableHeight = 407,
                   .opening = Opening::Board,
                   .Next_Wait = ScreenManager::onSalad_Level2}) {}

void Salad_Level1::addSprites() {
    Sprite* pan = stove.emplace(*this, 2).pan();
    loggedSpace = pan;
    panEggs = {addSprite(pan, kEgg, {218, 244}), addSprite(pan, kEgg, {222, 105})};
    for (Sprite* egg : panEggs) {
        // Hidden by opacity, so the egg step has to reveal them by opacity too; setVisible would
        // leave them transparent.
        egg->setOpacity(0);
    }
    panWater = addClearLayer(pan, "S_screen1_pan_water.png");
    bubbles = addStream(panWater, "bubblesSoap.plist", pan->centre());
    bubbles->setScale(1.2);

    jug = addProp(kUprightJug, onTable(1418, 758), 7);
    plate = addProp("S_screen1_plate.png", onTable(kPlateParked));
    // The plate and both eggs are parked 800 units right of their rests (1424 to 624, 1410 to 610,
    // 1433 to 633), so they keep their arrangement on the table.
    eggs = {{addProp(kEgg, onTable(1410, 696), 1), onTable(610, 696)},
            {addProp(kEgg, onTable(1433, 610), 2), onTable(633, 610)}};
}

void Salad_Level1::addSteps() {
    const Action clearPlate = sendAway(plate, onTable(kPlateParked));
    stove->addLightStep();
    addWaterStep();
    addEggStep(Entry::SlidesIn, panEggs[0], delay(0.5)).say("add egg and boil it.mp3");
    // Only the second egg sends the plate away, since the first step still needs it for the
    // remaining egg. The 4 seconds let the eggs boil before the stove can be turned off.
    addEggStep(Entry::InPlace, panEggs[1], sequence(clearPlate, delay(4)));
    stove->addTurnOffStep([this] { bubbles->setVisible(false); });
}

void Salad_Level1::addWaterStep() {
    const Tool tool{.sprite = jug,
                    .rest = onTable(618, 758),
                    .hint = {onTable(593, 912)},
                    .goal = stove->overPan()};
    const Pour::Params pour{.at = onTable(405, 691),
                            .moveSeconds = 0,
                            .angle = -80,
                            .pouringPicture = "S_screen1_water_jug1.png",
                            .holdSeconds = 2.7,
                            .backSeconds = 1,
                            .park = onTable(1118, 758),
                            .endDelay = 0.5,
                            .stream = addStream(jug, "waterjug.plist", {15, 204}, 80),
                            .flow = {0.7, 2.5},
                            .fills = panWater,
                            .onDrop = [this] { bubbles->run(sequence(delay(4), show())); },
                            .onLift = [this] { jug->setPicture(kUprightJug); }};
    addStep<Pour>(tool, pour).say("add water.mp3");
}

// The pan's egg goes by the order of the steps, not by the egg chosen: if the player takes eggs[1]
// first, panEggs[0] still appears. The callback copies afterwards, because it runs long after this
// reference parameter is gone.
Step& Salad_Level1::addEggStep(Entry entry, Sprite* eggInPan, const Action& afterwards) {
    const Tool holder{.sprite = plate,
                      .rest = onTable(624, 648),
                      .hint = {onTable(634, 815)},
                      .goal = {{stove->pan()}, onTable(284, 473), Hint{onTable(265, 661)}},
                      .entry = entry};
    return addStep<PieceDrag>(holder, eggs, [this, eggInPan, afterwards](Sprite* egg) {
        egg->setVisible(false);
        eggInPan->setOpacity(kOpaque);
        run(sequence(praise(stove->pan()), afterwards, nextStep()));
    });
}

}  // namespace mirabun
