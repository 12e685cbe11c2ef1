/*
 * Runs halving and carrying twice with a single fruit sprite that plays both berries, while each
 * carry reveals its own half of the bowl's filling.
 */
#include "recipes/fruit_bowl/fruits/BerryScene.h"

namespace mirabun {
namespace {

constexpr FruitScene::Cut kCut{{436, 479}, {438, 547}, {442, 299}, {442, 170}};
constexpr double kInBowlScale = 0.7;

}  // namespace

void BerryScene::addSprites() {
    addBowl({{table_.halved, {114, 81}, kInBowlScale},
             {table_.halved, table_.secondInBowl, kInBowlScale}});
    addChoppingBoard();
    addFruit(table_.whole);
    addKnife();
}

void BerryScene::addSteps() {
    addHalvingStep();
    addCarryStep({.z = 0, .fill = 0, .pauseSeconds = 0.5});
    addHalvingStep();
    addCarryStep({.fill = 1, .pauseSeconds = 1});
}

void BerryScene::addHalvingStep() {
    // The first berry leaves the sprite halved and hidden, so the whole picture is put back before
    // it slides in again, which also shows it.
    const auto bringBerry = [this] {
        fruitSprite->setPicture(table_.whole);
        slideFruitIn();
    };
    addCutStep(kCut, {.onEnter = bringBerry},
               {.onCut = [this] { fruitSprite->setPicture(table_.halved); }});
}

}  // namespace mirabun
