/*
 * Prepares a fruit in three steps that share one sprite: each cut changes its picture, and the
 * carry then takes it to the bowl.
 */
#include "recipes/fruit_bowl/fruits/ChoppingScene.h"

namespace mirabun {

void ChoppingScene::addSprites() {
    addBowl({{table_.carried, table_.inBowl, 0.8}});
    addChoppingBoard();
    addFruit(table_.whole);
    addKnife();
}

void ChoppingScene::addSteps() {
    addCutStep(table_.down, {.onEnter = [this] { slideFruitIn(); }},
               {.onCut = [this] { fruitSprite->setPicture(table_.halved); }});
    // The fruit already lies on the board, so nothing slides in. The knife has another picture for
    // this stroke and gets its usual one back afterwards.
    addCutStep(table_.across, {},
               {.picture = "knife1.png",
                .onCut = [this] { fruitSprite->setPicture(table_.chopped); },
                .afterwards = call([this] { knife->setPicture("knife.png"); })});
    addCarryStep(
        {.hint = table_.fruitHint, .restPicture = table_.chopped, .heldPicture = table_.carried});
}

}  // namespace mirabun
