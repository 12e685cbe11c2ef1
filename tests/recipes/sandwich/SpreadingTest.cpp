/*
 * Tests the spreading of the filling with a knife, and the second slice that follows, on each
 * screen size. The fixture plays up to the knife and notes the centre of the slice, from which
 * onSlice turns slice units into screen points. Progress is read in two ways: from the "count is"
 * lines in the log and from pixels that differ between screenshots. Spreading ends by itself once
 * enough is covered, which shows as player.input() turning false, so the loops that move the knife
 * check it before each move.
 */
#include <random>

#include "support/Playthrough.h"

namespace mirabun {
namespace {

// Starts when the knife is asked for. Points are in the slice's own units, from its centre.
class Spreading : public OnEveryScreen {
protected:
    Spreading() {
        player.open("Sandwich_Level2");
        player.followHintsUntil([this] { return player.input() && player.sees("sw2_knife.png"); });
        slice_ = player.centreOf("sw2_bread1");
    }

    Vec2 onSlice(Vec2 point) const { return slice_ + point * unit_; }
    double unit() const { return unit_; }
    // Where the finger is when the middle of the blade, as it is drawn, is over a point.
    Vec2 bladeOver(Vec2 point) const { return onSlice(point); }

    // The finger stays on the slice, and stops as soon as the spreading is over.
    void spreadAll() {
        player.grab();
        // Three rows make one zigzag: the top row runs left to right, the middle one back from 130
        // to -130, and the bottom one left to right again, so the blade never jumps across the
        // slice. The finger is still down at the end, and the caller has to lift it.
        for (const double y : {95, 0, -95}) {
            for (int x = -130; x <= 130 && player.input(); x += 10) {
                player.move(onSlice({y == 0 ? -1.0 * x : x, y}));
            }
        }
    }

    // Counts the log lines so far, so a test that wants the effect of one stroke compares two
    // readings.
    int sensorsCovered() const {
        return static_cast<int>(std::ranges::count_if(
            player.named("log"), [](const auto& line) { return line.starts_with("count is"); }));
    }

    // How many pixels differ between two screenshots in a small square of the slice.
    int changed(const Image& before, const Image& now, Vec2 point) const {
        const Vec2 middle = onSlice(point);
        int count = 0;
        // The square is 10 by 10 screen pixels whatever the screen size, so the result runs from 0
        // to 100.
        for (int x = static_cast<int>(middle.x) - 5; x < static_cast<int>(middle.x) + 5; ++x) {
            for (int y = static_cast<int>(middle.y) - 5; y < static_cast<int>(middle.y) + 5; ++y) {
                count += difference(before.at(x, y), now.at(x, y)) > 10;
            }
        }
        return count;
    }

private:
    // The scale from the 768 by 1024 design to the screen, taken from the tighter side; it is 1 on
    // a screen of exactly that size.
    const double unit_ = std::min(GetParam().width / 768, GetParam().height / 1024);
    Vec2 slice_;
};
RUN_ON_EVERY_SCREEN(Spreading);

TEST_P(Spreading, FillingAppearsWhereTheBladeHasPassedAndStaysThere) {
    const Image plain = player.screenshot();
    const Vec2 knife = player.grab();
    player.slide(bladeOver({-140, -80}), bladeOver({-100, -80}));
    player.snap();
    player.up(knife);
    const int covered = sensorsCovered();
    EXPECT_GT(covered, 0);

    // Taking the knife up a second time shows that the filling outlasts the first hold.
    player.grab();
    const Image spread = player.screenshot();
    // The stroke ran from x = -140 to -100 at y = -80, so this point is its middle. The next two
    // lie 100 units above it and 120 units past its end.
    EXPECT_GT(changed(plain, spread, {-120, -80}), 80);
    EXPECT_EQ(changed(plain, spread, {-140, 20}), 0) << "above the stroke";
    EXPECT_EQ(changed(plain, spread, {20, -95}), 0) << "beyond its end";
    player.slide(bladeOver({-140, -80}), bladeOver({-100, -80}));
    EXPECT_EQ(sensorsCovered(), covered) << "each counts once";
    EXPECT_EQ(player.timesHeard("rubbing_soap.mp3"), 1) << "not again so soon";
}

TEST_P(Spreading, AZigzagWellWithinTheCrustCoversTheSlice) {
    spreadAll();
    EXPECT_EQ(sensorsCovered(), 86);
    EXPECT_FALSE(player.sees("sw2_cream"));
}

// A child scribbles from one point of the slice to another, at 300 design units a second.
TEST_P(Spreading, AScribbleOverTheSliceSpreadsItWithinEightSeconds) {
    const double stride = 300 * kFrameSeconds * unit();
    const int mostFrames = static_cast<int>(8 / kFrameSeconds);
    const Rect slice = player.find("sw2_bread1").drawn;
    // Seeding with the screen width gives the same scribble on every run for a given screen, so a
    // failure can be repeated.
    std::mt19937 random(GetParam().width);
    std::uniform_real_distribution<double> within(0.1, 0.9);
    Vec2 finger = player.grab();
    int frames = 0;
    while (player.input() && frames < mostFrames) {
        const Vec2 to =
            slice.low() + Vec2{slice.width * within(random), slice.height * within(random)};
        for (; player.input() && finger != to && frames < mostFrames; ++frames) {
            const double left = (to - finger).length();
            // Landing exactly on the target when a stride or less is left lets the comparison with
            // it end the loop. With 20 left and a stride of 5, the finger goes a quarter of the
            // way.
            finger = left <= stride ? to : mix(finger, to, stride / left);
            player.move(finger);
        }
    }
    EXPECT_FALSE(player.input()) << "still spreading after " << frames * kFrameSeconds << " s";
}

TEST_P(Spreading, TheKnifeCannotBeCaughtAsItLeaves) {
    spreadAll();
    player.up({});
    const int clicks = player.timesHeard("button.mp3");
    // This finger is not lifted again: the later move over the slice checks that a press made
    // while the knife leaves picks up neither the knife nor the next slice.
    player.down(player.centreOf("sw2_knife.png"));
    EXPECT_EQ(player.timesHeard("button.mp3"), clicks);

    player.wait(3);
    player.move(onSlice({0, -100}));
    EXPECT_FALSE(player.sees("sw2_knife.png"));
    EXPECT_FALSE(player.sees("sw2_bread3")) << "no hold carries over to the second slice";
}

TEST_P(Spreading, TheSecondSliceGoesBackToItsPlateOrLandsOnTheFirst) {
    spreadAll();
    player.up({});
    player.waitUntil([&] { return player.input() && player.sees("sw2_plate1"); }, "the plate");

    // While it is held, the slice shows as sw2_bread3 in place of sw2_plate1. Cancelling the touch
    // has to swap them back, or the drag below would find no plate to start from.
    player.grab();
    EXPECT_TRUE(player.sees("sw2_bread3"));
    EXPECT_FALSE(player.sees("sw2_plate1"));
    player.cancel();
    player.waitForInput();
    EXPECT_FALSE(player.sees("sw2_bread3"));

    player.drag(player.centreOf("sw2_plate1"), onSlice({}));
    EXPECT_EQ(player.find("sw2_bread3").box, player.find("sw2_bread2").box);
    player.waitForInput();
    EXPECT_TRUE(player.sees("BT_Level_Next"));
    EXPECT_FALSE(player.sees("sw2_plate"));
}

}  // namespace
}  // namespace mirabun
