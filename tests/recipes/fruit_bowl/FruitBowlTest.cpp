/*
 * Plays the fruit bowl from the chooser to the photo and checks that its three groups of fruits
 * take turns. The table of groups drives the main test: one group gives the board, the fruit
 * scenes, the plates, the prompts and the number of cuts to expect, and the helpers walk through
 * the scenes in that order. The turn is kept between runs within one Player, so tests about the
 * rotation must not start a new one midway. The remaining tests look at the opening scene and at
 * tools that are let go too early.
 */
#include "engine/Files.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

using testing::ElementsAre;

struct Group {
    // Becomes part of picture names: 2 leads to nutrition_fruit_bowl2, FB2_set2 and
    // FB_screen3_bowl_fruit_2.png.
    int number;
    // The first fruit is prepared inside the opening scene, so it is known by its picture.
    const char* firstFruit;
    // Scene names, in the order in which the fruits hand over to each other.
    Names laterFruits;
    // In the order in which the hints empty them. An id names both a picture and a prompt: 8
    // stands for FB2_bowl1_8.png and add_Fruit_8.mp3.
    std::vector<int> plates;
    // Knife sounds from the opening scene up to the mixing scene, for all four fruits together.
    int cuts;
};

// Listed in the order in which successive runs get them.
const Group kGroups[] = {
    {1, "FB_screen1_fruit_3.png", {"Mango", "Watermalon", "BlueBerry"}, {1, 2, 3, 4}, 11},
    {2, "FB_screen1_fruit_6.png", {"Grapes", "Banana", "BlackBerry"}, {8, 5, 7, 6}, 9},
    {3, "FB_screen1_fruit_8.png", {"Orange", "Kiwi", "BlackBerry"}, {1, 9, 10, 6}, 6},
};

Names picturesSeen(const Player& player, const std::string& start) {
    Names pictures;
    for (const NodeInfo& node : player.seen(start)) {
        pictures.push_back(node.picture);
    }
    return pictures;
}

void expectBoardOf(Player& player, const Group& group) {
    // Waits for the board of whichever group comes, by the name without its number. A wrong group
    // then fails the check below at once instead of running out the wait.
    player.waitUntil([&] { return player.sees("nutrition_fruit_bowl"); }, "the board");
    EXPECT_TRUE(player.sees(numbered("nutrition_fruit_bowl", group.number)));
}

void prepareFruits(Player& player, const Group& group) {
    player.waitForInput();
    EXPECT_TRUE(player.sees(group.firstFruit));
    for (const std::string& fruit : group.laterFruits) {
        // Fruits differ in how many hints they need, so the end of one is known by the change of
        // scene.
        const std::string before = player.scene();
        player.followHintsUntil([&] { return player.scene() != before; });
        EXPECT_EQ(player.scene(), fruit);
    }
    player.playTo("Fruit_Bowl2");
    // Counts since the events were last forgotten, so the caller has to clear them before each
    // bowl.
    EXPECT_EQ(player.timesHeard("knife_cut.mp3"), group.cuts);
}

void fillBowl(Player& player, const Group& group) {
    // The chooser's own prompt leads the list, as the events are cleared before the recipe is
    // chosen.
    Names prompts{"selection_6.mp3"};
    for (const int id : group.plates) {
        player.waitForInput();
        EXPECT_TRUE(player.sees(numbered("FB2_bowl1_", id, ".png"))) << id;
        prompts.push_back(numbered("add_Fruit_", id, ".mp3"));
        player.followHint();
    }
    player.waitForInput();
    const std::string set = numbered("FB2_set", group.number);
    // One picture for each of the four plates now lies in the bowl; mixing has to leave a single
    // one.
    EXPECT_EQ(player.seen(set).size(), 4);
    player.followHintsUntil([&] { return player.sees("BT_Level_Next"); });
    // Looks for the name without the group's number, so a leftover from another group would show
    // up too.
    EXPECT_THAT(picturesSeen(player, "FB2_set"), ElementsAre(set + "_7.png"));
    prompts.insert(prompts.end(), {"add salt.mp3", "add pepper.mp3"});
    // Compares the whole list, so a prompt spoken during the fruit scenes would fail here.
    EXPECT_EQ(player.prompts(), prompts);
}

// Walks over the first picture's size, so the other must be at least as large. A pixel counts
// once, as 1, when its difference is above 60.
int pixelsThatDiffer(const Image& one, const Image& other) {
    int count = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            count += difference(one.at(x, y), other.at(x, y)) > 60;
        }
    }
    return count;
}

using FruitBowl = OnEveryScreen;
RUN_ON_EVERY_SCREEN(FruitBowl);

TEST_P(FruitBowl, ThreeBowlsInOneRunAreMadeOfTheThreeGroups) {
    std::vector<Image> photos;
    for (const Group& group : kGroups) {
        SCOPED_TRACE(group.number);
        player.open("LevelSelect");
        // Without this the cuts and prompts of earlier bowls would be added to this one's.
        player.forgetEvents();
        player.startRecipe(Recipe::FruitBowl);
        expectBoardOf(player, group);
        prepareFruits(player, group);
        fillBowl(player, group);
        player.playTo("Fruit_Bowl3");
        expectBoardOf(player, group);
        const std::string dish = numbered("FB_screen3_bowl_fruit_", group.number, ".png");
        EXPECT_THAT(player.nodes(), testing::Contains(testing::Field(&NodeInfo::picture, dish)));
        player.playTo("LastScreen");
        EXPECT_THAT(player.named("missing"), testing::IsEmpty());
        EXPECT_THAT(player.loops(), testing::IsEmpty());

        const Image photo = savedPhoto();
        // The third bowl is held against both earlier ones, so no two groups may look alike.
        for (const Image& earlier : photos) {
            EXPECT_GT(pixelsThatDiffer(photo, earlier), 10000) << "other fruits are in the photo";
        }
        photos.push_back(photo);
    }
    // Plate 2 belongs to the first group alone. Plate 1 would not do, since the third group has it
    // as well.
    EXPECT_THAT(playDish(player, Recipe::FruitBowl), testing::Contains("add_Fruit_2.mp3"))
        << "the fourth bowl is of the first group again";
}

TEST(FruitBowlOpening, TheFirstFruitAloneAnswersTheBackKeyAndGetsItsInputBack) {
    Player player;
    player.open("Fruit_Bowl1");
    player.wait(2);
    // The back key is pressed while the board still covers the scene and must open no dialog.
    player.back();
    EXPECT_FALSE(player.sees("Alert_Exit")) << "under the opening board";
    EXPECT_TRUE(player.sees("banner_ad"));

    player.waitForInput();
    EXPECT_FALSE(player.sees("banner_ad"));
    player.back();
    EXPECT_EQ(player.seen("Alert_Exit").size(), 1);
    EXPECT_FALSE(player.input());
    player.tapOn("BT_Close.png");
    // Getting as far as the next fruit shows that closing the dialog gave input back.
    player.playTo("Mango");
}

TEST(FruitBowlOpening, LeavingMidwayStillMovesOnToTheNextGroup) {
    Player player;
    // The 2 starts the scene with the second group, so the next run is due the third, kGroups[2],
    // although no fruit was finished.
    player.open("Fruit_Bowl1", 2);
    player.waitForInput();
    player.goHome();
    player.waitForScene("LevelSelect");
    player.startRecipe(Recipe::FruitBowl);
    expectBoardOf(player, kGroups[2]);
}

TEST(FruitBowlMixing, EveryToolLetGoEarlyCanBeTriedAgain) {
    Player player;
    player.open("Fruit_Bowl2");
    // The first four steps are the plates; the rest season and mix. Each tool is first let go
    // early and then used properly by the hint.
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        expectToolCanBeTriedAgain(player);
        player.followHint();
    }
    player.waitForInput();
    EXPECT_TRUE(player.sees("BT_Level_Next"));
    EXPECT_FALSE(player.sees("FB2_bowl_salt")) << "the salt has been stirred in";
    // Unlike the salt, the pepper is still there, but half faded.
    EXPECT_EQ(player.find("FB2_bowl_pepper").opacity, 150);
    EXPECT_EQ(std::ranges::count(player.named("java"), "loadChartboost"), 1);
}

}  // namespace
}  // namespace mirabun
