/*
 * Plays the single fruit scenes: picking grapes, cutting and carrying the others, and the
 * hand-over from one fruit to the next. Most tests follow the game's own hints and step in with a
 * touch of their own where a rule is at stake, such as a hasty tap or a piece dropped in the wrong
 * place. The hand-over tests share a helper that stops right after the last grape, because what
 * they check is how the pending change of scene reacts to a dialog, the board or leaving.
 */
#include "engine/Files.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

// A beginning shared by the single grapes. The bunch itself, FB_screen1_fruit_10.png, has no
// underscore after the 10 and so does not match.
constexpr const char* kGrapeOnBunch = "FB_screen1_fruit_10_";
constexpr const char* kLooseGrape = "FB_screen1_fruit1_10_";

// Where the grapes hang, in design units from the middle of the bunch, from the front to the back.
constexpr Vec2 kGrapeOffsets[] = {{-45, -26}, {-1, -91}, {87, -45}, {42, 31},  {-5, 56}, {38, -41},
                                  {60, -112}, {18, -14}, {-2, -68}, {57, -51}, {79, 17}};

// With green at 100, blue has to be above 130.
bool isGrapeColoured(Pixel pixel) {
    return pixel.blue > pixel.green + 30;
}

// Returns just after the last tap.
void pickAllGrapes(Player& player) {
    player.open("Grapes");
    player.waitForInput();
    for (const Vec2 offset : kGrapeOffsets) {
        // A grape tapped too soon after the last one is not picked. The pause stands before the
        // tap so that none follows the final grape.
        player.wait(0.6);
        player.tap(player.centreOf("FB_screen1_fruit_10.png") + offset);
    }
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_FALSE(player.sees(kGrapeOnBunch));
}

using Fruits = OnEveryScreen;
RUN_ON_EVERY_SCREEN(Fruits);

TEST_P(Fruits, EachGrapeIsPickedByATapWhereItIsDrawn) {
    player.open("Grapes");
    player.waitForInput();
    // The smaller ratio, as the 768 by 1024 design must fit the screen both ways. The offsets have
    // to grow or shrink with it.
    const double scale = std::min(GetParam().width / 768, GetParam().height / 1024);
    // The offsets run from front to back, while the front grape has the highest number: {-45, -26}
    // is grape 11 and {79, 17} is grape 1.
    int number = std::ssize(kGrapeOffsets);
    for (const Vec2 offset : kGrapeOffsets) {
        SCOPED_TRACE(number);
        const Vec2 point = player.centreOf("FB_screen1_fruit_10.png") + offset * scale;
        // Asked before the tap, so the point is shown to lie on a drawn grape and not just inside
        // its touch area.
        EXPECT_TRUE(isGrapeColoured(player.pixelAt(point)));
        player.tap(point);
        // The name uses the current number, which then drops by one for the next grape.
        EXPECT_FALSE(player.sees(numbered(kGrapeOnBunch, number--, ".png")));
        player.wait(0.6);
    }
    EXPECT_EQ(player.seen(kLooseGrape).size(), std::size(kGrapeOffsets)) << "in the bowl";
}

TEST_P(Fruits, TheKnifeGoesThroughTheFruit) {
    player.open("Banana");
    player.waitForInput();
    const Vec2 stack = player.centreOf("FB_screen1_fruit_5_1");
    // The knife is 380 units high in the design, so its height on screen gives the scale.
    const double scale = player.find("knife.png").box.height / 380;
    player.followHint();
    // The stack was measured before the cut; the distance is turned back into design units so that
    // 132 holds on each screen.
    EXPECT_NEAR((player.centreOf("knife.png").x - stack.x) / scale, 132, 1);
}

TEST(FruitSteps, AKnifeOrAFruitLetGoEarlyCanBeTriedAgain) {
    const struct {
        const char* fruit;
        int tools;
        const char* next;
    } cases[] = {
        {"Banana", 6, "BlackBerry"}, {"Kiwi", 3, "Mango"}, {"BlueBerry", 4, "Fruit_Bowl2"}};
    Player player;
    for (const auto& each : cases) {
        player.open(each.fruit);
        for (int tool = 1; tool <= each.tools; ++tool) {
            SCOPED_TRACE(numbered(each.fruit, tool));
            expectToolCanBeTriedAgain(player);
            player.followHint();
        }
        const int cuts = player.timesHeard("knife_cut.mp3");
        player.playTo(each.next);
        // Goes on to the next scene without another knife sound, so the listed number of tools
        // must include each cut.
        EXPECT_EQ(player.timesHeard("knife_cut.mp3"), cuts) << "nothing was left to cut";
    }
}

TEST(FruitSteps, SlicesPartOneByOneAndTheirPiecesGoBackToWhereTheyAppeared) {
    Player player;
    player.open("Banana");
    for (int slice = 1; slice <= 4; ++slice) {
        player.followHint();
        player.waitForInput();
        // The slices that are cut off line up 20 apart: 482, 462, 442 and 422, while the uncut
        // rest stays at 382.
        EXPECT_EQ(player.centreOf(numbered("FB_screen1_fruit_5_", slice)).x, 502 - 20 * slice);
        EXPECT_EQ(player.centreOf(numbered("FB_screen1_fruit_5_", slice + 1)).x, 382);
    }
    player.followHint();
    player.waitForInput();
    ASSERT_EQ(player.seen("FB_screen1_fruit_5_").size(), 1);
    // Dropped away from the bowl, so the piece has to return to the exact point where it appeared.
    player.drag({440, 380}, {150, 300});
    player.waitForInput();
    EXPECT_EQ(player.centreOf("FB_screen1_fruit_5_7"), (Vec2{440, 380}));
}

TEST(FruitSteps, AnUncutBerryCannotBeCarried) {
    Player player;
    player.open("BlackBerry");
    for (int berry = 1; berry <= 2; ++berry) {
        player.waitForInput();
        // Tries to carry the berry off before it is cut. The two hints after it then cut the berry
        // and bring it over.
        player.drag({437, 409}, {395, 800});
        EXPECT_EQ(player.centreOf("FB_screen1_fruit_2.png"), (Vec2{437, 409}));
        player.followHint();
        player.followHint();
        EXPECT_EQ(player.seen("FB_screen1_fruit_2_1").size(), berry) << "in the bowl";
    }
}

TEST(FruitSteps, HastyTapsPickOneGrapeAtATime) {
    Player player;
    player.open("Grapes");
    player.waitForInput();
    for (int finger = 0; finger < 10; ++finger) {
        // Ten fingers land on one spot with no time between them. Of eleven grapes ten must
        // remain, with one sound.
        player.tap({420, 600}, finger);
    }
    EXPECT_EQ(player.seen(kGrapeOnBunch).size(), 10);
    EXPECT_EQ(player.timesHeard("whoo_came.mp3"), 1);
    player.playTo("Banana");
}

TEST(FruitSteps, ADialogOpenedAfterThePeelKeepsInputOff) {
    Player player;
    player.open("Orange");
    player.followHint();
    // The dialog opens while the peel is still under way. Its end would normally give input back,
    // which must not happen as long as the dialog is up.
    player.back();
    player.wait(3);
    EXPECT_FALSE(player.input());
    player.back();
    EXPECT_EQ(player.seen("Alert_Exit").size(), 1);
    player.tapOn("BT_Close.png");
    // Once the dialog is closed, the tool that follows the peel must be ready for use.
    expectToolCanBeTriedAgain(player);
    player.playTo("Kiwi");
}

TEST(FruitHandOver, WaitsForTheDialogAndForTheBoard) {
    Player player;
    pickAllGrapes(player);
    player.back();
    // Five seconds are more than the hand-over needs, so it is the dialog that keeps the scene.
    // After closing, half a second is enough.
    player.wait(5);
    EXPECT_EQ(player.scene(), "Grapes");
    player.tapOn("BT_Close.png");
    player.wait(0.5);
    EXPECT_EQ(player.scene(), "Banana");

    pickAllGrapes(player);
    player.tapOn("nutrition_board_icon");
    // The board delays the hand-over as well, but goes away by itself: the change falls between
    // three and four seconds after the tap.
    player.wait(3);
    EXPECT_EQ(player.scene(), "Grapes");
    player.wait(1);
    EXPECT_EQ(player.scene(), "Banana");
}

TEST(FruitHandOver, IsDroppedOnceThePlayerHasLeft) {
    Player player;
    pickAllGrapes(player);
    // The hand-over falls due during the fade.
    player.wait(1.9);
    player.goHome();
    player.waitForScene("LevelSelect");
    // Gives a hand-over that was merely delayed the time to show itself.
    player.wait(3);
    EXPECT_EQ(player.scene(), "LevelSelect");
    EXPECT_TRUE(player.sees("banner_ad")) << "a fruit scene, once built, would have hidden it";
}

TEST(FruitHandOver, TheDebugNextButtonLeadsThroughTheChain) {
    Player player;
    game.isDebug = true;
    // The 3 starts with the third group, whose later fruits are the scenes listed below.
    player.open("Fruit_Bowl1", 3);
    for (const char* next : {"Orange", "Kiwi", "BlackBerry", "Fruit_Bowl2"}) {
        player.waitForInput();
        player.tapOn("BT_Level_Next");
        player.waitForScene(next);
    }
}

}  // namespace
}  // namespace mirabun
