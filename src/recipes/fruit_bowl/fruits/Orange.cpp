/*
 * Peels the orange on a tap and then has the player carry it, using one fruit sprite whose picture
 * changes to the one that the bowl also shows. The sequence in peel ends with nextStep, which
 * leads on to the carrying.
 */
#include "recipes/fruit_bowl/fruits/Orange.h"

#include "recipes/template/Tap.h"

namespace mirabun {
namespace {

constexpr const char* kPeeled = "FB_screen1_fruit_9_1.png";

}  // namespace

Orange::Orange() : FruitScene(kFruit, {433, 405}) {}

void Orange::addSprites() {
    addBowl({{kPeeled, {123, 93}, 0.5}});
    addChoppingBoard();
    addFruit("FB_screen1_fruit_9.png");
    tapHand = addTapHand(fruitSprite);
}

void Orange::addSteps() {
    addStep<Tap>(
        Tap::Params{.target = fruitSprite,
                    .hand = tapHand,
                    .entry = sequence(call([this] { slideFruitIn(); }), delay(kEntrySeconds)),
                    .clicks = false,
                    .keepsInput = true,
                    .onTap = [this] { peel(); }});
    // All defaults: the fruit is carried from its home and becomes fill 0, the only one.
    addCarryStep({});
}

void Orange::peel() {
    tapHand->stopAllActions();
    fruitSprite->setPicture(kPeeled);
    run(sequence(praise(fruitSprite), delay(0.5), nextStep()));
}

}  // namespace mirabun
