// Whoever does what the hand shows succeeds at the first try, on an upright screen of any shape.
#include "driver/Dishes.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

// The ratio of height to width runs from 1.33 (1024 / 768) to 2.5 (1800 / 720).
constexpr Size kUprightScreens[] = {{768, 1024}, {600, 1024}, {720, 1600}, {720, 1800}};

// Buttons are told by their picture's name; the nutrition icon lacks the prefix and is named
// apart. A touch there could press the button instead of taking the tool, so such points are
// skipped.
bool isOnButton(const Player& player, Vec2 point) {
    return std::ranges::any_of(player.seen(""), [&](const NodeInfo& node) {
        return (node.picture.starts_with("BT_") || node.picture == "nutrition_board_icon.png") &&
               node.box.contains(point);
    });
}

// Picks the tool up at each edge and corner of its box, wobbles, and lets go.
void expectPickingUpNeverUses(Player& player) {
    // Nine points, just inside the box: on one 200 wide, 0.01 and 0.99 fall at 2 and 198.
    for (const double across : {0.01, 0.5, 0.99}) {
        for (const double up : {0.01, 0.5, 0.99}) {
            // Looked up afresh for each point, since the last release may have left the tool
            // elsewhere.
            const NodeInfo tool = player.toolShown().first;
            const Rect& box = tool.box;
            const Vec2 point = box.low() + Vec2{box.width * across, box.height * up};
            if (isOnButton(player, point)) {
                continue;
            }
            player.down(point);
            // Without a hand that shows the way, the spoon only dips or stirs.
            const bool isCarried = player.sees("Indication_Hand.png");
            // Counted after the touch goes down, so a sound made by the pick-up itself is not
            // taken for a use.
            const int whooshes = player.timesHeard("whoo_came.mp3");
            // Each offset is from the first touch, not from the last move, so the finger strays at
            // most 20 along either axis.
            for (const Vec2 wobble : {Vec2{-20, -20}, {-20, 20}, {20, 20}, {20, -20}}) {
                player.move(point + wobble);
            }
            // A use shows in either of two ways: the scene stops taking input, or the whoosh is
            // heard again.
            const bool used = !player.input() || player.timesHeard("whoo_came.mp3") > whooshes;
            ASSERT_FALSE(isCarried && used)
                << tool.picture << " at " << across << ", " << up << " in " << player.scene();
            player.up(point);
        }
    }
}

class ALiteralChild : public testing::TestWithParam<Dish> {
protected:
    static void play(Size screen, Player::Aim aim) {
        // Names the screen size in a failure, as one test goes through all the sizes.
        SCOPED_TRACE(testing::Message() << screen.width << " by " << screen.height);
        Player player({.size = screen});
        player.aim = aim;
        // Variants count from 1 and fruit groups from 0, so variant 3 plays group 2.
        game.FruitGroup = GetParam().variant - 1;
        playDish(player, GetParam().recipe, GetParam().variant);
    }
};
INSTANTIATE_TEST_SUITE_P(, ALiteralChild, testing::ValuesIn(kDishes),
                         [](const auto& info) { return info.param.name; });

TEST_P(ALiteralChild, FinishesByDraggingToTheFingertip) {
    for (const Size screen : kUprightScreens) {
        play(screen, Player::Aim::Fingertip);
    }
}

TEST_P(ALiteralChild, FinishesByDraggingToTheMiddleOfTheThing) {
    for (const Size screen : kUprightScreens) {
        play(screen, Player::Aim::Middle);
    }
}

TEST_P(ALiteralChild, NeverUsesAToolByPickingItUp) {
    Player player;
    player.open("LevelSelect");
    game.FruitGroup = GetParam().variant - 1;
    player.startRecipe(GetParam().recipe, GetParam().variant);
    // Each turn tests the tool first and then follows the hint, which moves the recipe on, until
    // the camera button appears.
    for (player.waitForInput(); !player.sees("BT_Camera"); player.waitForInput()) {
        if (player.sees("Indication_Hand.png")) {
            // A fatal assertion only leaves the helper it is in; this wrapper makes it end the
            // test too.
            ASSERT_NO_FATAL_FAILURE(expectPickingUpNeverUses(player));
        }
        player.followHint();
    }
}

}  // namespace
}  // namespace mirabun
