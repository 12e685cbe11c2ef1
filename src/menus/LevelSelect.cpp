/*
 * Sets up the recipe chooser from a strip of six buttons and the corner menu. A tap stores the
 * recipe in the shared state at once, and when the strip leaves, Next_Wait reads it back to open
 * that recipe's first scene.
 */
#include "menus/LevelSelect.h"

#include "shell/AdmobHelper.h"
#include "shell/ScreenManager.h"

namespace mirabun {
namespace {

constexpr int kMenuZ = 16;

// In the order of `Recipe`.
constexpr std::array<Route, 6> kFirstScenes{
    ScreenManager::onSalad_Level1,       ScreenManager::onSandwich_Level1,
    ScreenManager::onPaneer_Roll1,       ScreenManager::onVegetable_Soup1,
    ScreenManager::onSmoothie_Selection, ScreenManager::onFruit_Bowl1};

// Six buttons share a content width of 5376, which is 896 for each, the distance between
// neighbours.
const ChooserStrip::Layout kStrip{
    .y = 210,
    .contentWidth = 5376,
    .buttons = {{384, 300}, {1280, 300}, {2176, 320}, {3072, 300}, {3968, 350}, {4864, 320}},
    .picture = "BT_Level_",
    .voice = "selection_"};

void Next_Wait() {
    // Recipes count from 1 and the array from 0, so recipe 1 opens entry 0; `at` throws for a
    // number outside 1 to 6.
    kFirstScenes.at(static_cast<int>(game.LevelNumber) - 1)();
}

void onHome() {
    playClick();
    ScreenManager::onSplash();
}

}  // namespace

LevelSelect::LevelSelect() : Screen(kMenuZ) {}

void LevelSelect::init() {
    game.indexScene = ScreenKind::Other;
    game.RollCount = 0;
    if (game.isAdActive) {
        addBannerStrip(Banner::Shown, AdmobHelper::loadAdmob);
    }
    // An interstitial is asked for whether or not ads are active, so with them it is asked twice.
    AdmobHelper::loadAdmob();

    addStretched("bg_4.png");
    addStretched("bg_5.png", {384, 341});
    levelScroll.emplace(
        *this, kStrip, [](int number) { game.LevelNumber = Recipe{number}; }, Next_Wait);
    cornerMenu_.emplace(
        *this, CornerMenu::Layout{.y = 960, .moreGamesX = 700, .moreGamesPulse = 0.9}, onHome);
    cornerMenu_->moreGames()->run(swing(8, 8, 0.3));
    // The hint switches input off, so it starts only when the strip exists.
    levelScroll->playScrollHint(key::kRecipeScrollHints);
}

void LevelSelect::onKeyReleased() {
    // While input is closed the key only clicks, so it cannot cut off the hint or a departure.
    takesInput() ? onHome() : playClick();
}

}  // namespace mirabun
