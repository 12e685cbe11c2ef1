/*
 * Plays the smoothie recipe with a simulated player and checks what is heard, shown and saved. The
 * parameterised tests run once for each screen size, playing each flavour through to its photo and
 * checking where poured things fall. The others cover the chooser and the way home.
 */
#include "engine/Files.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

using testing::IsEmpty;

using Smoothies = OnEveryScreen;
RUN_ON_EVERY_SCREEN(Smoothies);

// The first row is flavour 1. The words are parts of sound file names and are compared letter by
// letter, so a spelling changed here alone fails the test.
const std::vector<Names> kIngredients{
    {"cucumber", "mint", "green apple", "avocado", "ice cube", "honey"},
    {"frozen banana", "penut butter", "dark cocoa", "chocolate", "milk"},
    {"frozen banana", "kiwi", "spinch", "greek yogurt", "milk"},
    {"frozen banana", "lettuce", "beet", "strawberry", "ginger", "ice cube"},
    {"pineapple", "orange", "mango", "greek yogurt", "milk"},
    {"pineapple", "carrot", "mango", "vanilaa", "coconut"}};

TEST_P(Smoothies, EachPlaysFromTheChooserToAPhotoOfItsOwn) {
    std::vector<Pixel> colours;
    for (int flavour = 1; flavour <= std::ssize(kIngredients); ++flavour) {
        SCOPED_TRACE(flavour);
        Names voices{"selection_5.mp3", numbered("smoothie_", flavour, ".mp3")};
        for (const std::string& ingredient : kIngredients[flavour - 1]) {
            voices.push_back("add " + ingredient + ".mp3");
        }
        EXPECT_EQ(playDish(player, Recipe::Smoothie, flavour), voices);
        // One player plays all the flavours and its count runs on, so it is 3 after the third.
        EXPECT_EQ(player.timesHeard("machine_stir.mp3"), flavour);

        const Size size = GetParam();
        const double scale = std::min(size.width / 768, size.height / 1024);
        // The 342 grows with the width, the rest with the smaller scale: 384, 480 at 768 by 1024,
        // but 540, 675 at 1080 by 2340.
        const Pixel colour = savedPhoto().at(static_cast<int>(342 * size.width / 768 + 42 * scale),
                                             static_cast<int>(480 * scale));
        // A photo left over from an earlier flavour fails here too, as its colour differs by 0.
        for (const Pixel other : colours) {
            EXPECT_GT(difference(colour, other), 15) << "the top of a full glass of its own colour";
        }
        colours.push_back(colour);
    }
}

TEST_P(Smoothies, WhatIsPouredFallsIntoItsVessel) {
    const auto expectOver = [&](const std::string& falling, const std::string& vessel) {
        const Rect box = player.find(vessel).box;
        // Only the sideways place counts: within 50 of the centre for a vessel 200 wide.
        EXPECT_NEAR(player.centreOf(falling).x, box.centre().x, box.width / 4) << falling;
    };
    player.open("Smoothie1");
    player.followHintsUntil([&] { return player.sees("smoothie_honey2"); });
    expectOver("smoothie_honey2", "smoothie1_jug_back");
    player.followHintsUntil([&] { return player.sees("smoothie1_ani"); });
    expectOver("smoothie1_ani", "smoothie2_glass_back");
}

TEST(SmoothieChooser, APressOnTheLeaveDialogChoosesNothing) {
    Player player;
    player.open("Smoothie_Selection");
    player.wait(3);
    const Vec2 button = player.centreOf("BT_smoothie1");
    player.back();
    player.tap(button + Vec2{0, 100});
    player.tapOn("BT_Close.png");
    player.wait(3);
    EXPECT_THAT(player.prompts(), IsEmpty());

    player.tap(button);
    EXPECT_EQ(player.prompts(), Names{"smoothie_1.mp3"});
}

TEST(SmoothieChooser, AChoiceDuringTheScrollHintIsFinal) {
    Player player;
    player.open("Smoothie_Selection");
    player.wait(1);
    player.tapOn("BT_smoothie4");
    // The time limit ends the loop if the scene never changes, and the check after it then fails.
    while (player.scene() == "Smoothie_Selection" && player.time() < 5) {
        ASSERT_FALSE(player.input());
        player.tap({384, 500});
    }
    EXPECT_EQ(player.scene(), "Smoothie4");
    EXPECT_EQ(player.prompts(), Names{"smoothie_4.mp3"});
    EXPECT_EQ(settings().getInt(key::kSmoothieScrollHints), 1);
}

TEST(SmoothieScenes, HomeStopsTheirLoopAndLeadsToTheSmoothieChooser) {
    Player player;
    player.open("Smoothie5");
    player.followHintsUntil([&] { return player.timesHeard("machine_stir.mp3") > 0; });
    player.goHome();
    player.waitForScene("Smoothie_Selection");
    EXPECT_THAT(player.loops(), IsEmpty());

    player.open("Smoothie_Level3");
    player.waitForInput();
    player.down(player.centreOf("smoothie2_glass_front"));
    // Without a loop running here, the empty list below would prove nothing. The finger stays
    // down, so leaving must end the sound, not letting go.
    ASSERT_EQ(player.loops(), Names{"drinkGlass.mp3"});
    player.goHome(1);
    player.waitForScene("Smoothie_Selection");
    EXPECT_THAT(player.loops(), IsEmpty());

    player.goHome();
    player.waitForScene("LevelSelect");
}

}  // namespace
}  // namespace mirabun
