/*
 * Makes the board with the picture for the current dish and describes its flight in and out. The
 * board is parked off the screen, and the flight brings it back there without removing it, so it
 * can be flown again.
 */
#include "menus/NutritionBoard.h"

#include "engine/Files.h"
#include "shell/GameState.h"

namespace mirabun {
namespace {

constexpr Vec2 kParked{384, 15000};
constexpr double kDownSeconds = 0.5;
constexpr double kUpSeconds = 0.75;

std::string nutritionPicture() {
    switch (game.LevelNumber) {
        case Recipe::Salad:
            return "nutrition_salad.png";
        case Recipe::Sandwich:
            return "nutrition_cheese_bread.png";
        case Recipe::PaneerRoll:
            return "nutrition_panner_roll.png";
        case Recipe::VegetableSoup:
            return "nutrition_vegetable_soup.png";
        case Recipe::Smoothie:
            // Smoothies have a picture each: number 2 gives "nutrition_smoothie2.png".
            return numbered("nutrition_smoothie", game.SmoothieNo, ".png");
        // Whatever is not named above counts as a fruit bowl.
        default:
            return numbered("nutrition_fruit_bowl", game.FruitGroup, ".png");
    }
}

}  // namespace

Sprite* addNutritionBoard(ScaledLayer& layer, int z) {
    Sprite* board = layer.addProp("nutrition_board.png", layer.onScreen(kParked), z);
    addCentred(board, nutritionPicture());
    return board;
}

Action boardFlight(const ScaledLayer& layer, double staySeconds, Callback onLeave) {
    // `onLeave` runs after the stay and before the rise; with a stay of 2 seconds the whole flight
    // takes 3.25.
    return sequence(moveTo(kDownSeconds, layer.visibleSize.centre()),
                    after(staySeconds, std::move(onLeave)),
                    moveTo(kUpSeconds, layer.onScreen(kParked)));
}

}  // namespace mirabun
