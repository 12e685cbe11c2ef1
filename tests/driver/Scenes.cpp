/*
 * Lets a test start at a chosen scene without playing up to it. A table gives each scene class its
 * route, its recipe and the variants it accepts. routeTo() looks up the class, settles the variant
 * and returns a callback; nothing changes until that is called. The callback first writes the
 * shared `game` state and then takes the route, so that the new scene finds its state in place.
 */
#include "driver/Scenes.h"

#include "recipes/fruit_bowl/fruits/Banana.h"
#include "recipes/fruit_bowl/fruits/BlackBerry.h"
#include "recipes/fruit_bowl/fruits/BlueBerry.h"
#include "recipes/fruit_bowl/fruits/Grapes.h"
#include "recipes/fruit_bowl/fruits/Kiwi.h"
#include "recipes/fruit_bowl/fruits/Mango.h"
#include "recipes/fruit_bowl/fruits/Orange.h"
#include "recipes/fruit_bowl/fruits/Pineapple.h"
#include "recipes/fruit_bowl/fruits/Straberry.h"
#include "recipes/fruit_bowl/fruits/Watermalon.h"
#include "shell/GameState.h"
#include "shell/ScreenManager.h"

namespace mirabun {
namespace {

// One row of the table. Without a recipe, the scene leaves the recipe's part of the state as it
// was.
struct Destination {
    std::string sceneClass;
    Route route;
    std::optional<Recipe> recipe;
    // Must not be empty: the first entry stands in when no variant is asked for.
    std::vector<int> variants{1};
};

// In play, only the fruit before it leads to a fruit.
template <class T>
void toFruit() {
    ScreenManager::goToScene(createScene<T>());
}

// For a fruit, the variants are the values of FruitGroup under which it can be opened; each of the
// three groups has four fruits. Kiwi, for example, accepts 1 and 3 and opens with 1 by default.
// Smoothie1 to Smoothie6 each hold just their own number, so SmoothieNo matches the scene.
const std::vector<Destination> kDestinations{
    {"Splash", ScreenManager::onSplash},
    {"LevelSelect", ScreenManager::onLevelSelect},
    {"LastScreen", ScreenManager::onLastScreen},
    {"Salad_Level1", ScreenManager::onSalad_Level1, Recipe::Salad},
    {"Salad_Level2", ScreenManager::onSalad_Level2, Recipe::Salad},
    {"Salad_Level3", ScreenManager::onSalad_Level3, Recipe::Salad},
    {"Salad_Level4", ScreenManager::onSalad_Level4, Recipe::Salad},
    {"Sandwich_Level1", ScreenManager::onSandwich_Level1, Recipe::Sandwich},
    {"Sandwich_Level2", ScreenManager::onSandwich_Level2, Recipe::Sandwich},
    {"Sandwich_Level3", ScreenManager::onSandwich_Level3, Recipe::Sandwich},
    {"Paneer_Roll1", ScreenManager::onPaneer_Roll1, Recipe::PaneerRoll},
    {"Paneer_Roll2", ScreenManager::onPaneer_Roll2, Recipe::PaneerRoll, {1, 2, 3}},
    {"Paneer_Roll3", ScreenManager::onPaneer_Roll3, Recipe::PaneerRoll},
    {"Paneer_Roll4", ScreenManager::onPaneer_Roll4, Recipe::PaneerRoll},
    {"Vegetable_Soup1", ScreenManager::onVegetable_Soup1, Recipe::VegetableSoup},
    {"Vegetable_Soup2", ScreenManager::onVegetable_Soup2, Recipe::VegetableSoup},
    {"Smoothie_Selection", ScreenManager::onSmoothie_Selection, Recipe::Smoothie},
    {"Smoothie1", ScreenManager::onSmoothie1, Recipe::Smoothie, {1}},
    {"Smoothie2", ScreenManager::onSmoothie2, Recipe::Smoothie, {2}},
    {"Smoothie3", ScreenManager::onSmoothie3, Recipe::Smoothie, {3}},
    {"Smoothie4", ScreenManager::onSmoothie4, Recipe::Smoothie, {4}},
    {"Smoothie5", ScreenManager::onSmoothie5, Recipe::Smoothie, {5}},
    {"Smoothie6", ScreenManager::onSmoothie6, Recipe::Smoothie, {6}},
    {"Smoothie_Level2", ScreenManager::onSmoothie_Level2, Recipe::Smoothie, {1, 2, 3, 4, 5, 6}},
    {"Smoothie_Level3", ScreenManager::onSmoothie_Level3, Recipe::Smoothie, {1, 2, 3, 4, 5, 6}},
    {"Fruit_Bowl1", ScreenManager::onFruit_Bowl1, Recipe::FruitBowl, {1, 2, 3}},
    {"Fruit_Bowl2", ScreenManager::onFruit_Bowl2, Recipe::FruitBowl, {1, 2, 3}},
    {"Fruit_Bowl3", ScreenManager::onFruit_Bowl3, Recipe::FruitBowl, {1, 2, 3}},
    {"Banana", toFruit<Banana>, Recipe::FruitBowl, {2}},
    {"BlackBerry", toFruit<BlackBerry>, Recipe::FruitBowl, {2, 3}},
    {"BlueBerry", toFruit<BlueBerry>, Recipe::FruitBowl, {1}},
    {"Grapes", toFruit<Grapes>, Recipe::FruitBowl, {2}},
    {"Kiwi", toFruit<Kiwi>, Recipe::FruitBowl, {1, 3}},
    {"Mango", toFruit<Mango>, Recipe::FruitBowl, {1}},
    {"Orange", toFruit<Orange>, Recipe::FruitBowl, {3}},
    {"Pineapple", toFruit<Pineapple>, Recipe::FruitBowl, {2}},
    {"Straberry", toFruit<Straberry>, Recipe::FruitBowl, {3}},
    {"Watermalon", toFruit<Watermalon>, Recipe::FruitBowl, {1}},
};

// Writes only what the destination calls for; counters of other recipes keep their values.
void prepareState(const Destination& destination, int variant) {
    game.LevelNumber = destination.recipe.value_or(game.LevelNumber);
    game.isWebPosterLoaded = PosterState::Idle;
    // Going to any other scene clears the flag, while going to Splash keeps it as it is and never
    // sets it.
    game.isSplash &= destination.sceneClass == "Splash";
    if (destination.recipe) {
        game.indexScene = ScreenKind::Other;
    }
    // The rolling scene and the fruit bowl's first scene count up as they start.
    if (destination.recipe == Recipe::PaneerRoll) {
        // Variant 3 of Paneer_Roll2 stores 2, which the scene raises to 3. The other rolling
        // scenes have variant 1 only and so store 0.
        game.RollCount = variant - 1;
    } else if (destination.recipe == Recipe::Smoothie) {
        game.SmoothieNo = variant;
    } else if (destination.recipe == Recipe::FruitBowl) {
        // Fruit_Bowl1 with variant 2 stores 1 and counts up to 2; Fruit_Bowl2 with variant 2
        // stores 2 directly.
        game.FruitGroup = destination.sceneClass == "Fruit_Bowl1" ? variant - 1 : variant;
    }
}

}  // namespace

// An empty callback is the sign of failure, so the caller has to test it before calling.
Callback routeTo(const std::string& sceneClass, int variant) {
    const auto found = std::ranges::find(kDestinations, sceneClass, &Destination::sceneClass);
    if (found == kDestinations.end()) {
        return {};
    }
    // A scene that has no choice of variant takes no notice of one.
    if (variant == 0 || found->variants.size() == 1) {
        variant = found->variants.front();
    }
    if (std::ranges::count(found->variants, variant) == 0) {
        return {};
    }
    // The iterator may be kept because the table is constant and lives as long as the program. The
    // variant is captured after it has been settled, so 0 never reaches prepareState().
    return [found, variant] {
        prepareState(*found, variant);
        found->route();
    };
}

}  // namespace mirabun
