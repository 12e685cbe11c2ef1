/*
 * Plays the salad recipe through a Player and checks the sounds heard, the places of the pictures
 * and the changes on the screen. The whole dish runs once for each screen size, while the step
 * tests use fixed points on a default Player. In these, followHintsUntil or waitForInput brings a
 * level to the step in question, and the test then moves the tool itself. Pictures are looked up
 * by the start of their name, so a short name can match several nodes.
 */
#include "recipes/smoothie/Screenshots.h"

namespace mirabun {
namespace {

using Salad = OnEveryScreen;
RUN_ON_EVERY_SCREEN(Salad);

TEST_P(Salad, PlaysFromTheChooserToThePhoto) {
    EXPECT_EQ(playDish(player, Recipe::Salad),
              (Names{"selection_1.mp3", "add water.mp3", "add egg and boil it.mp3"}));
    EXPECT_EQ(player.timesHeard("knife_cut.mp3"), 2);
    EXPECT_EQ(player.timesHeard("add_powder.mp3"), 2);
    EXPECT_EQ(savedPhoto().width, GetParam().width);
}

TEST(SaladSteps, EitherEggMayGoIntoThePanFirst) {
    Player player;
    player.open("Salad_Level1");
    player.followHintsUntil([&] { return player.input() && player.sees("S_screen1_plate"); });

    player.drag({633, 590}, {284, 473});
    const std::vector<NodeInfo> eggs = player.seen("S_screen1_egg");
    // Both eggs are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(eggs.size(), 2);
    EXPECT_EQ(eggs[0].box.centre(), (Vec2{610, 696})) << "the other waits on the plate";
    EXPECT_TRUE(player.find("S_screen1_pan.png").box.contains(eggs[1].box.centre()));

    player.waitForInput();
    expectToolCanBeTriedAgain(player);
}

TEST(SaladSteps, TheEggWaterStopsBubblingWhenTheStoveIsTurnedOff) {
    Player player;
    player.open("Salad_Level1");
    // The hand taps the knob again once both eggs are in and their plate has gone.
    player.followHintsUntil([&] {
        return player.input() && player.timesHeard("add egg and boil it.mp3") > 0 &&
               player.sees("Indication_Hand_Anim") && !player.sees("S_screen1_plate");
    });
    const Rect pan = player.find("S_screen1_pan.png").drawn;
    // Compares two screenshots taken 0.3 s apart within the pan alone. A single changed pixel
    // there makes the width greater than 0, while movement outside the pan does not count.
    const auto bubbling = [&] {
        const Image now = player.screenshot();
        player.wait(0.3);
        return changedIn(pan, now, player.screenshot()).width > 0;
    };
    EXPECT_TRUE(bubbling()) << "the eggs boil";
    player.followHint();
    player.wait(2);
    EXPECT_FALSE(bubbling());
}

// Opens the egg cutting and carries the front egg, which lies over the other, up by its top.
void takeTheFrontEgg(Player& player) {
    player.open("Salad_Level2");
    player.waitForInput();
    // The finger stays down on return, so the caller decides how the hold ends. The point lies
    // between the resting centres of the two eggs, (84, 708) and (146, 678).
    player.down({125, 690});
    player.move({125, 850});
}

TEST(SaladSteps, ATouchOnTheFrontEggTakesThatOne) {
    Player player;
    takeTheFrontEgg(player);
    EXPECT_EQ(player.seen("S_screen2_egg").front().box.centre(), (Vec2{84, 708}));
}

TEST(SaladSteps, ASecondFingerLeavesTheOtherEggOnItsPlate) {
    Player player;
    takeTheFrontEgg(player);
    // Finger 1 presses the other egg while the first finger still holds the front one. Neither is
    // let go over a target, so both eggs have to end at their resting places, in whichever order
    // they are listed.
    player.down({84, 708}, 1);
    player.up({125, 850});
    player.up({84, 708}, 1);
    player.waitForInput();
    std::vector<Vec2> places;
    for (const NodeInfo& egg : player.seen("S_screen2_egg")) {
        places.push_back(egg.box.centre());
    }
    EXPECT_THAT(places, testing::UnorderedElementsAre(Vec2{84, 708}, Vec2{146, 678}));
}

TEST(SaladSteps, OnlyTheEggOnTheBoardCanBeServed) {
    Player player;
    player.open("Salad_Level2");
    player.followHintsUntil([&] { return player.input() && player.sees("S_screen2_egg1"); });

    // The ending is part of the name here because "S_screen2_egg" alone would also match
    // S_screen2_egg1.
    const Vec2 wholeEgg = player.centreOf("S_screen2_egg.png");
    player.drag(wholeEgg, {637, 766});
    EXPECT_EQ(player.centreOf("S_screen2_egg.png"), wholeEgg);

    player.drag(player.centreOf("S_screen2_egg1"), {637, 766});
    player.waitForInput();
    player.drag(player.centreOf("S_screen2_egg1"), {368, 375});
    EXPECT_EQ(player.centreOf("S_screen2_egg1"), (Vec2{641, 696})) << "a served egg stays";
}

}  // namespace
}  // namespace mirabun
