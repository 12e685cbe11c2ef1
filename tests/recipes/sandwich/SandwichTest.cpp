/*
 * Plays the sandwich recipe as a whole on each screen size, then looks closely at its first level,
 * where the filling is made. The fixture opens that level anew for each test, and
 * playUntilAskedWith follows the hints up to a chosen tool without using it. From there the tests
 * handle the spoon themselves and read the result from the widths of the cheese pictures and from
 * the stack of layers in the bowl.
 */
#include "support/Playthrough.h"

namespace mirabun {
namespace {

using Sandwich = OnEveryScreen;
RUN_ON_EVERY_SCREEN(Sandwich);

TEST_P(Sandwich, PlaysFromTheChooserToThePhoto) {
    EXPECT_EQ(
        playDish(player, Recipe::Sandwich),
        (Names{"selection_2.mp3", "add cream cheese.mp3", "add capsicum.mp3", "add carrot.mp3",
               "add spring onion.mp3", "add coriander.mp3", "add salt.mp3", "add pepper.mp3",
               "add cumin powder.mp3", "mix it well.mp3", "apply cheese cream on bread.mp3"}));
    // Seven matches the number of prompts from capsicum to cumin powder.
    EXPECT_EQ(player.timesHeard("add_powder.mp3"), 7);
    EXPECT_EQ(savedPhoto().width, GetParam().width);
}

class SandwichFilling : public testing::Test {
protected:
    SandwichFilling() { player.open("Sandwich_Level1"); }

    void playUntilAskedWith(const std::string& picture) {
        player.followHintsUntil([&] { return player.input() && player.sees(picture); });
    }

    // From the bottom up.
    Names inBowl() const {
        Names layers;
        for (const NodeInfo& layer : player.seen("sw1_bowl_")) {
            layers.push_back(layer.picture);
        }
        return layers;
    }

    Player player;
};

TEST_F(SandwichFilling, TakesTwoSpoonfulsEachDippedOnce) {
    constexpr Vec2 kSpoon{696, 741};
    constexpr Vec2 kBowl{358, 342};
    const auto cheeseOnPlate = [&] { return player.find("sw1_plate_cheese").box.width; };
    player.waitForInput();
    const double whole = cheeseOnPlate();

    player.drag(kSpoon, kBowl);
    // Touches the spoon again right after the drag that made it dip. The cheese on the plate must
    // still be at 0.6 of its first width afterwards, so neither this tap nor the retry below may
    // take more.
    player.tap(kSpoon);
    player.wait(1);
    EXPECT_EQ(player.centreOf("PR_screen2_spoon"), kSpoon) << "an empty spoon only dips";
    EXPECT_TRUE(player.sees("sw1_spoon1"));
    expectToolCanBeTriedAgain(player);
    player.waitForInput();
    EXPECT_NEAR(cheeseOnPlate(), 0.6 * whole, 0.1) << "a loaded spoon does not dip again";

    player.drag(kSpoon, kBowl);
    player.waitForInput();
    EXPECT_FALSE(player.sees("sw1_spoon1"));
    // Has to be read before the second spoonful, which widens the same picture to its full size.
    const double firstSpoonful = player.find("sw1_bowl_cheese").box.width;

    playUntilAskedWith("sw1_plate_capsicum");
    EXPECT_NEAR(firstSpoonful, 0.6 * player.find("sw1_bowl_cheese").box.width, 0.1);
    EXPECT_FALSE(player.sees("sw1_plate_cheese"));
    EXPECT_FALSE(player.sees("PR_screen2_spoon"));
}

TEST_F(SandwichFilling, StirringMixesTheVegetablesInAndLeavesTheSeasoningOnTop) {
    playUntilAskedWith("sw1_plate_capsicum");
    expectToolCanBeTriedAgain(player);
    EXPECT_EQ(inBowl(), Names{"sw1_bowl_cheese.png"});

    playUntilAskedWith("sw1_spon.png");
    const Vec2 spoon = player.grab();
    const auto stirFor = [&](double seconds) {
        // The loop ends because each move advances the player's clock. The finger swings between x
        // = 360 and x = 440, with a full swing about every 0.63 s.
        for (const double end = player.time() + seconds; player.time() < end;) {
            player.move({400 + 40 * std::sin(10 * player.time()), 500});
        }
    };
    stirFor(1);
    EXPECT_EQ(inBowl().size(), 8) << "the cheese, four vegetables and three seasonings";
    stirFor(1);
    // After two seconds in all, one picture has replaced the cheese and the four vegetables, so
    // the eight layers become four.
    EXPECT_EQ(inBowl(), (Names{"sw1_bowl_ani1.png", "sw1_bowl_salt.png", "sw1_bowl_pepper.png",
                               "sw1_bowl_cumin.png"}));
    stirFor(2);
    EXPECT_EQ(inBowl().front(), "sw1_bowl_ani2.png");
    player.up(spoon);
    player.waitForInput();
    EXPECT_TRUE(player.sees("BT_Level_Next"));
}

}  // namespace
}  // namespace mirabun
