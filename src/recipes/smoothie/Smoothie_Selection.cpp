/*
 * Offers the six smoothies on a strip, stores the chosen number in game.SmoothieNo and opens that
 * flavour's scene.
 */
#include "recipes/smoothie/Smoothie_Selection.h"

namespace mirabun {
namespace {

// Ordered by smoothie number, which later scenes also use to name their pictures.
constexpr std::array<Route, 6> kFlavourScenes{
    ScreenManager::onSmoothie1, ScreenManager::onSmoothie2, ScreenManager::onSmoothie3,
    ScreenManager::onSmoothie4, ScreenManager::onSmoothie5, ScreenManager::onSmoothie6};

// The buttons are 684 apart, from 384 to 3804; another one needs a wider strip and another route.
const ChooserStrip::Layout kStrip{
    .y = 150,
    .contentWidth = 4164,
    .buttons = {{384, 400}, {1068, 400}, {1752, 400}, {2436, 400}, {3120, 400}, {3804, 400}},
    .picture = "BT_smoothie",
    .voice = "smoothie_"};

void Next_Wait() {
    // Numbers start at 1, so 3 picks index 2, onSmoothie3. A number outside 1 to 6 makes `at`
    // throw.
    kFlavourScenes.at(game.SmoothieNo - 1)();
}

}  // namespace

Smoothie_Selection::Smoothie_Selection()
    : RecipeScene({.backdrop = Backdrop::Table,
                   .hasNutritionItem = false,
                   .nextSound = "camera.mp3",
                   .Next_Wait = Next_Wait}) {}

void Smoothie_Selection::addSprites() {
    smoothieStrip.emplace(
        *this, kStrip, [](int number) { game.SmoothieNo = number; }, Next_Wait);
    smoothieStrip->playScrollHint(key::kSmoothieScrollHints);
}

void Smoothie_Selection::begin() {
    openInputAfter(0.3);
}

}  // namespace mirabun
