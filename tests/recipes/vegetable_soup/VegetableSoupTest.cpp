#include "support/Playthrough.h"

namespace mirabun {
namespace {

constexpr const char* kSpoon = "Jq_spoon1.png";
constexpr const char* kSpoonful = "Jq_spoon1_1.png";
constexpr const char* kSurface = "Jq_screen4_ready_bowl_image.png";
constexpr const char* kCamera = "BT_Camera.png";

using VegetableSoup = OnEveryScreen;
RUN_ON_EVERY_SCREEN(VegetableSoup);

TEST_P(VegetableSoup, PlaysFromTheChooserToThePhoto) {
    EXPECT_EQ(playDish(player, Recipe::VegetableSoup),
              (Names{"selection_4.mp3", "add oil in pan.mp3", "add onion.mp3", "add garlic.mp3",
                     "add carrot.mp3", "add celery.mp3", "add cabbage.mp3", "add peas.mp3",
                     "add tomato puree.mp3", "add vegetable broth.mp3", "add bay leaves.mp3",
                     "add boil potato.mp3", "add salt.mp3", "add pepper.mp3", "add dried thyme.mp3",
                     "cook it 5 min.mp3", "add corn.mp3"}));
    EXPECT_EQ(player.timesHeard("pour_milk.mp3"), 5) << "the oil and four spoonfuls";
    EXPECT_EQ(player.timesHeard("add_powder.mp3"), 12) << "nine helpings and three shakers";
    EXPECT_LT(player.centreOf("loading_title").y, GetParam().height / 2) << "off the girl's face";
}

// Cooks until the step that brings the picture waits for the player.
void cookUntil(Player& player, const std::string& picture) {
    player.followHintsUntil([&] { return player.input() && player.sees(picture); });
}

TEST(SoupCooking, ThePanGainsEachIngredientInTurn) {
    Player player;
    player.open("Vegetable_Soup1");
    const auto panPixels = [&] {
        const Image screen = player.screenshot();
        std::vector<Pixel> pixels;
        for (int i = 0; i < 100 * 100; ++i) {
            pixels.push_back(screen.at(178 + i % 100 * 2, 374 + i / 100 * 2));
        }
        return pixels;
    };
    cookUntil(player, "olive_oil.png");
    for (const char* layer :
         {"soup_oil", "soup_onion_ani1", "soup_garlic_ani1", "soup_carrot_ani1", "soup_celery_ani1",
          "soup_cabbage_ani1", "soup_mater_ani1", "soup_mater_ani3", "soup_tomato_sauce",
          "soup_veg_broth", "soup_bay_leaf", "soup_boil_potato", "soup_salt", "soup_pepper",
          "soup_dried_thyme", "ready_soup.png", "soup_corn", "ready_soup1"}) {
        ASSERT_FALSE(player.sees(layer)) << layer << " comes too early";
        const std::vector<Pixel> before = panPixels();
        cookUntil(player, layer);
        const std::vector<Pixel> after = panPixels();
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            changed += difference(before[i], after[i]) > 40;
        }
        EXPECT_GT(changed, 100) << layer << " cannot be seen";
    }
    EXPECT_EQ(player.find("ready_soup1").opacity, 252);

    cookUntil(player, "BT_Level_Next");
    player.tapOn("BT_Level_Next");
    player.wait(0.2);
    EXPECT_NEAR(player.find("BT_Level_Next").opacity, 128, 25) << "Next fades as it is pressed";
}

// One stroke of the spatula to and fro, slower than the stirs are counted, is one stir.
TEST(SoupCooking, TheVegetablesSoftenAtTheTwentiethAndTheFortiethStir) {
    Player player;
    player.open("Vegetable_Soup1");
    cookUntil(player, "spatula");
    player.grab();
    const Vec2 pan = player.centreOf("S_screen1_pan");
    std::vector<std::pair<int, std::string>> changes;
    std::string onion = player.find("soup_onion_ani").picture;
    for (int stir = 1; stir <= 50; ++stir) {
        player.move(pan + Vec2{stir % 2 == 0 ? 30.0 : -30.0, 0});
        player.wait(0.15);
        if (const std::string now = player.find("soup_onion_ani").picture; now != onion) {
            changes.emplace_back(stir, onion = now);
        }
    }
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(20, "soup_onion_ani2.png"),
                                              std::pair(40, "soup_onion_ani3.png")));
    EXPECT_FALSE(player.input()) << "the fiftieth stir ends the step";
}

TEST(SoupCooking, ToolsLetGoEarlyComeBackAsTheyWere) {
    Player player;
    player.open("Vegetable_Soup1");
    for (const char* tool : {"olive_oil.png", "soup_onion_bowl", "spatula", "chili_sauce_spoon",
                             "spoon_veg_broth", "bowl1_bay_leaf", "dried_herbs1", "soup_pan_lid"}) {
        SCOPED_TRACE(tool);
        cookUntil(player, tool);
        const Rect box = player.find(tool).box;
        expectToolCanBeTriedAgain(player);
        player.waitForInput();
        EXPECT_EQ(player.find(tool).box, box);
    }
}

TEST(SoupCooking, TheSpoonIsDippedBeforeEachOfItsTwoSpoonfuls) {
    Player player;
    player.open("Vegetable_Soup1");
    cookUntil(player, "spoon_small");
    const Vec2 rest = player.centreOf("spoon_small");
    const Vec2 overPan{265, 676};
    const auto share = [&](const char* part, const char* whole) {
        return player.find(part).box.width / player.find(whole).box.width;
    };
    for (const auto& [leftInBowl, spread] : {std::pair{0.9, 0.8}, {0.8, 1.0}}) {
        player.drag(rest, overPan);
        player.waitForInput();
        EXPECT_EQ(player.centreOf("chili_sauce_spoon"), rest) << "an empty spoon only dips";
        EXPECT_NEAR(share("bowl_sauce", "soup_bowl.png"), leftInBowl, 0.01);

        player.drag(rest, overPan);
        player.wait(0.8);
        EXPECT_EQ(player.find("sauce_animation").opacity, kOpaque);
        player.waitForInput();
        EXPECT_NEAR(share("soup_tomato_sauce", "soup_onion_ani3"), spread, 0.01);
    }
    EXPECT_NEAR(share("bowl_veg_broth", "soup_bowl.png"), 1, 0.01);
}

// Starts with the spoon waiting beside the full bowl.
class SoupFeeding : public OnEveryScreen {
protected:
    SoupFeeding() {
        player.open("Vegetable_Soup2");
        player.waitForInput();
    }

    // A point of a picture, in its design units from its bottom left.
    Vec2 pointOf(const char* picture, Vec2 design) const {
        const Rect box = player.find(picture).box;
        return box.low() + design * (player.find("girl_1").box.height / 620);
    }
    Vec2 mouth() const { return pointOf("girl_1", {250, 380}); }
    Vec2 soup() const { return pointOf("Jq_screen4_ready_bowl.png", {320, 275}); }

    void bringSpoonTo(Vec2 point) {
        player.drag(player.centreOf(kSpoon), point);
        player.waitForInput();
    }
};
RUN_ON_EVERY_SCREEN(SoupFeeding);

TEST_P(SoupFeeding, FiveSpoonfulsLowerTheSoupAndTheFourthBringsTheCamera) {
    const Vec2 rest = player.centreOf(kSpoon);
    const Vec2 farEdge = pointOf("Jq_screen4_ready_bowl.png", {320, 327});
    for (int spoonful = 1; spoonful <= 5; ++spoonful) {
        const double level = player.centreOf(kSurface).y;
        bringSpoonTo(soup());
        ASSERT_TRUE(player.sees(kSpoonful));
        EXPECT_LT(player.centreOf(kSurface).y, level - 4);

        bringSpoonTo(mouth());
        ASSERT_FALSE(player.sees(kSpoonful));
        EXPECT_EQ(player.sees(kCamera), spoonful >= 4);
        if (spoonful < 5) {
            EXPECT_LT((pointOf(kSpoon, {85, 44}) - mouth()).length(), 10);
        }
    }
    player.snap();
    const auto isOrange = [](Pixel pixel) { return pixel.red - pixel.blue > 60; };
    EXPECT_FALSE(isOrange(player.pixelAt(farEdge))) << "the bowl's inside shows";
    const Pixel inPhoto = savedPhoto().at(static_cast<int>(farEdge.x), static_cast<int>(farEdge.y));
    EXPECT_TRUE(isOrange(inPhoto)) << "the photo keeps the full bowl";

    bringSpoonTo(soup());
    EXPECT_LT((player.centreOf(kSpoon) - rest).length(), 1) << "there is no sixth";
    EXPECT_FALSE(player.sees("Indication_Hand"));
    EXPECT_GT(pointOf("girl_1", {250, 320}).y, 540 * GetParam().height / 1024)
        << "her chin is above the table";
}

TEST_P(SoupFeeding, PickingTheSpoonUpAtAnyEdgeNeitherFillsNorFeeds) {
    const auto pickAt = [&](Vec2 design) {
        const Vec2 point = pointOf(kSpoon, design);
        player.down(point);
        player.move(point);
        EXPECT_TRUE(player.input());
        return point;
    };
    player.up(pickAt({95, 129}));
    player.waitForInput();
    EXPECT_FALSE(player.sees(kSpoonful));

    bringSpoonTo(soup());
    player.up(pickAt({204, 129}));
    player.wait(1);
    EXPECT_TRUE(player.sees(kSpoonful));
}

TEST_P(SoupFeeding, AnEmptySpoonGoesBackAndAFullOneStaysWithinReach) {
    const Vec2 rest = player.centreOf(kSpoon);
    player.down(rest);
    player.move(mouth());
    player.up(mouth());
    player.waitForInput();
    EXPECT_LT((player.centreOf(kSpoon) - rest).length(), 1);
    EXPECT_EQ(player.timesHeard("particle.mp3"), 0) << "an empty spoon feeds nobody";

    bringSpoonTo(soup());
    bringSpoonTo(rest);
    EXPECT_LT((player.centreOf(kSpoonful) - rest).length(), 1);

    for (const Vec2 beyond : {Vec2{GetParam().width / 2, -200}, GetParam().corner() * 1.2}) {
        player.grab();
        player.move(beyond);
        player.up(beyond);
        EXPECT_TRUE(player.sees(kSpoonful));
    }
    player.playTo("LastScreen");
}

}  // namespace
}  // namespace mirabun
