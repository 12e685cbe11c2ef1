// A frame drawn only where it changed shows, pixel for pixel, what the same frame drawn whole
// shows.
#include "driver/Dishes.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

// Often enough to see every kind of change: a drag, a pour, a bite, a pop-up coming in.
constexpr int kFramesBetweenComparisons = 8;

// Draws every frame as a window does, and compares the screen with a whole redraw every few frames.
class ComparingPlayer : public Player {
public:
    // Where the window keeps its pixels, the frame is drawn in it unless it is to be kept apart.
    explicit ComparingPlayer(bool keptApart) : Player({.draw = true}) {
        if (keptApart) {
            engine().view()->keepFrameApart();
        }
    }

    // Frames that drew only a part of the screen, and those that drew nothing.
    int partFrames = 0;
    int stillFrames = 0;

protected:
    void frame() override {
        Player::frame();
        const double share = engine().redrawnShare();
        partFrames += share > 0 && share < 1 ? 1 : 0;
        stillFrames += share == 0 ? 1 : 0;
        if (++frames_ % kFramesBetweenComparisons == 0) {
            compare();
        }
    }

private:
    void compare() {
        const Image shown = engine().screen();
        const Image whole = engine().drawWhole();
        ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                if (difference(shown.at(x, y), whole.at(x, y)) != 0) {
                    throw std::runtime_error("the screen differs from a whole redraw at " +
                                             std::to_string(x) + ", " + std::to_string(y) + " in " +
                                             scene() + " at " + std::to_string(time()));
                }
            }
        }
    }

    long frames_ = 0;
};

// From the title's loading, through the quit dialog, the chooser, the recipe's own dialog and every
// step, to the final screen.
void playComparing(const Dish& dish, bool keptApart) {
    ComparingPlayer player(keptApart);
    player.waitForInput();
    player.back();
    player.wait(1);
    player.tapOn("BT_No.png");
    player.waitForInput();
    player.tapOn("play.png");
    game.FruitGroup = dish.variant - 1;
    player.startRecipe(dish.recipe, dish.variant);
    player.waitForInput();
    player.back();
    player.wait(1);
    player.tapOn("BT_Close.png");
    player.playTo("LastScreen");
    player.wait(10);
    EXPECT_GT(player.partFrames, 0);
    EXPECT_GT(player.stillFrames, 0);
}

class APartialRedraw : public testing::TestWithParam<Dish> {};
INSTANTIATE_TEST_SUITE_P(, APartialRedraw, testing::ValuesIn(kDishes),
                         [](const auto& info) { return info.param.name; });

TEST_P(APartialRedraw, ShowsWhatAWholeRedrawShows) {
    playComparing(GetParam(), false);
}

// The way of a window that does not keep its pixels, as an activity's, tried on the dishes whose
// pictures are drawn into: the spread filling and the glass.
class APartialRedrawKeptApart : public testing::TestWithParam<Dish> {};
INSTANTIATE_TEST_SUITE_P(, APartialRedrawKeptApart,
                         testing::ValuesIn(std::vector<Dish>{kDishes[1], kDishes[4]}),
                         [](const auto& info) { return info.param.name; });

TEST_P(APartialRedrawKeptApart, ShowsWhatAWholeRedrawShows) {
    playComparing(GetParam(), true);
}

}  // namespace
}  // namespace mirabun
