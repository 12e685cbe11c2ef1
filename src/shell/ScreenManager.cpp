/*
 * Maps each named route to a scene class through two templates, toMenu and toRecipe. Both ask the
 * director whether a change is under way before they build anything, then hand it the new scene
 * with a fade. The recipe template also updates the shared game state and purges textures. The
 * title screen goes through goToScene instead, which has no fade.
 */
#include "shell/ScreenManager.h"

#include "engine/Director.h"
#include "menus/LastScreen.h"
#include "menus/LevelSelect.h"
#include "menus/Splash.h"
#include "recipes/fruit_bowl/Fruit_Bowl1.h"
#include "recipes/fruit_bowl/Fruit_Bowl2.h"
#include "recipes/fruit_bowl/Fruit_Bowl3.h"
#include "recipes/paneer_roll/Paneer_Roll1.h"
#include "recipes/paneer_roll/Paneer_Roll2.h"
#include "recipes/paneer_roll/Paneer_Roll3.h"
#include "recipes/paneer_roll/Paneer_Roll4.h"
#include "recipes/salad/Salad_Level1.h"
#include "recipes/salad/Salad_Level2.h"
#include "recipes/salad/Salad_Level3.h"
#include "recipes/salad/Salad_Level4.h"
#include "recipes/sandwich/Sandwich_Level1.h"
#include "recipes/sandwich/Sandwich_Level2.h"
#include "recipes/sandwich/Sandwich_Level3.h"
#include "recipes/smoothie/Smoothie1.h"
#include "recipes/smoothie/Smoothie2.h"
#include "recipes/smoothie/Smoothie3.h"
#include "recipes/smoothie/Smoothie4.h"
#include "recipes/smoothie/Smoothie5.h"
#include "recipes/smoothie/Smoothie6.h"
#include "recipes/smoothie/Smoothie_Level2.h"
#include "recipes/smoothie/Smoothie_Level3.h"
#include "recipes/smoothie/Smoothie_Selection.h"
#include "recipes/vegetable_soup/Vegetable_Soup1.h"
#include "recipes/vegetable_soup/Vegetable_Soup2.h"
#include "shell/GameState.h"

namespace mirabun {
namespace {

constexpr double kMenuFadeSeconds = 0.5;
constexpr double kRecipeFadeSeconds = 1.0;

// Building a scene changes shared state, so one that would never run is not built.
template <class T>
void toMenu() {
    // A request made during a change is dropped, not queued, so it has to be made again
    // afterwards. Unlike toRecipe, this leaves indexScene as it was.
    if (!director().isChanging()) {
        director().replaceScene(createScene<T>(), kMenuFadeSeconds);
    }
}

template <class T>
void toRecipe() {
    if (!director().isChanging()) {
        // Set before createScene, so the new scene already finds the new value while it is being
        // built.
        game.indexScene = ScreenKind::Other;
        // Purging comes before createScene, so unused textures are let go before the new scene
        // loads its own.
        textures().purgeUnused();
        director().replaceScene(createScene<T>(), kRecipeFadeSeconds);
    }
}

}  // namespace

// Takes a scene that is already built, so the check for a running change belongs to the caller and
// must come before createScene, as in onSplash. Ownership passes on to the director.
void ScreenManager::goToScene(Scene scene) {
    textures().purgeUnused();
    director().replaceScene(std::move(scene));
}

void ScreenManager::onSplash() {
    if (!director().isChanging()) {
        goToScene(createScene<Splash>());
    }
}

void ScreenManager::onLevelSelect() {
    toMenu<LevelSelect>();
}

// The last screen counts as a menu: it gets the half-second fade, and indexScene keeps the value
// that the recipe gave it.
void ScreenManager::onLastScreen() {
    toMenu<LastScreen>();
}

// The recipe routes from here on differ only in their scene class; a new one also needs its
// include above and its declaration in the header.
void ScreenManager::onSalad_Level1() {
    toRecipe<Salad_Level1>();
}

void ScreenManager::onSalad_Level2() {
    toRecipe<Salad_Level2>();
}

void ScreenManager::onSalad_Level3() {
    toRecipe<Salad_Level3>();
}

void ScreenManager::onSalad_Level4() {
    toRecipe<Salad_Level4>();
}

void ScreenManager::onSandwich_Level1() {
    toRecipe<Sandwich_Level1>();
}

void ScreenManager::onSandwich_Level2() {
    toRecipe<Sandwich_Level2>();
}

void ScreenManager::onSandwich_Level3() {
    toRecipe<Sandwich_Level3>();
}

void ScreenManager::onPaneer_Roll1() {
    toRecipe<Paneer_Roll1>();
}

void ScreenManager::onPaneer_Roll2() {
    toRecipe<Paneer_Roll2>();
}

void ScreenManager::onPaneer_Roll3() {
    toRecipe<Paneer_Roll3>();
}

void ScreenManager::onPaneer_Roll4() {
    toRecipe<Paneer_Roll4>();
}

void ScreenManager::onVegetable_Soup1() {
    toRecipe<Vegetable_Soup1>();
}

void ScreenManager::onVegetable_Soup2() {
    toRecipe<Vegetable_Soup2>();
}

void ScreenManager::onSmoothie_Selection() {
    toRecipe<Smoothie_Selection>();
}

void ScreenManager::onSmoothie1() {
    toRecipe<Smoothie1>();
}

void ScreenManager::onSmoothie2() {
    toRecipe<Smoothie2>();
}

void ScreenManager::onSmoothie3() {
    toRecipe<Smoothie3>();
}

void ScreenManager::onSmoothie4() {
    toRecipe<Smoothie4>();
}

void ScreenManager::onSmoothie5() {
    toRecipe<Smoothie5>();
}

void ScreenManager::onSmoothie6() {
    toRecipe<Smoothie6>();
}

void ScreenManager::onSmoothie_Level2() {
    toRecipe<Smoothie_Level2>();
}

void ScreenManager::onSmoothie_Level3() {
    toRecipe<Smoothie_Level3>();
}

// Routes carry no arguments, so the choice of fruit chain travels in game.FruitGroup, which must
// be set before the scene reads it.
void ScreenManager::onFruit_Bowl1() {
    toRecipe<Fruit_Bowl1>();
}

void ScreenManager::onFruit_Bowl2() {
    toRecipe<Fruit_Bowl2>();
}

void ScreenManager::onFruit_Bowl3() {
    toRecipe<Fruit_Bowl3>();
}

}  // namespace mirabun
