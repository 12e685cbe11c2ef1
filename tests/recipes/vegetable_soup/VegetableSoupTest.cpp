/*
 * Plays the vegetable soup dish through Player, which follows the game's hints, drags pictures and
 * reads back what is seen and heard. One test runs the whole dish on each screen size. The
 * SoupCooking tests each open Vegetable_Soup1 and cook up to the step they examine. The
 * SoupFeeding fixtures open Vegetable_Soup2 and work out points on the girl, the bowl and the
 * spoon from the pictures' present boxes, so the same design coordinates serve different screens.
 * Screen y grows upwards throughout.
 */
#include "support/Playthrough.h"

#include <ranges>

namespace mirabun {
namespace {

// kSpoon is found both when the spoon is empty and when it is full, so drags start from it.
// Whether kSpoonful is seen is what tells a full spoon from an empty one.
constexpr const char* kSpoon = "Jq_spoon1.png";
constexpr const char* kSpoonful = "Jq_spoon1_1.png";
// Its centre sinks as soup is taken, which is how the feeding test measures the level.
constexpr const char* kSurface = "Jq_screen4_ready_bowl_image.png";
constexpr const char* kCamera = "BT_Camera.png";

using VegetableSoup = OnEveryScreen;
RUN_ON_EVERY_SCREEN(VegetableSoup);

TEST_P(VegetableSoup, PlaysFromTheChooserToThePhoto) {
    // Whole lists are compared, so a narration that is missing, extra or out of order fails.
    EXPECT_EQ(playDish(player, Recipe::VegetableSoup),
              (Names{"selection_4.mp3", "add oil in pan.mp3", "add onion.mp3", "add garlic.mp3",
                     "add carrot.mp3", "add celery.mp3", "add cabbage.mp3", "add peas.mp3",
                     "add tomato puree.mp3", "add vegetable broth.mp3", "add bay leaves.mp3",
                     "add boil potato.mp3", "add salt.mp3", "add pepper.mp3", "add dried thyme.mp3",
                     "cook it 5 min.mp3", "add corn.mp3"}));
    EXPECT_EQ(player.timesHeard("pour_milk.mp3"), 5) << "the oil and four spoonfuls";
    EXPECT_EQ(player.timesHeard("add_powder.mp3"), 12) << "nine helpings and three shakers";
    // With y growing upwards, this puts the centre of the title in the lower half of the screen.
    EXPECT_LT(player.centreOf("loading_title").y, GetParam().height / 2) << "off the girl's face";
}

// Cooks until the step that brings the picture waits for the player.
void cookUntil(Player& player, const std::string& picture) {
    // Both are asked because a picture may already be shown while the game is not yet taking
    // input.
    player.followHintsUntil([&] { return player.input() && player.sees(picture); });
}

TEST(SoupCooking, ThePanGainsEachIngredientInTurn) {
    Player player;
    player.open("Vegetable_Soup1");
    // Samples a grid of 100 by 100 points, two pixels apart: i = 0 reads (178, 374), i = 101 reads
    // (180, 376) and i = 9999 reads (376, 572). The coordinates are absolute, so they fit only the
    // screen that a Player has by default.
    const auto panPixels = [&] {
        const Image screen = player.screenshot();
        std::vector<Pixel> pixels;
        for (int i = 0; i < 100 * 100; ++i) {
            pixels.push_back(screen.at(178 + i % 100 * 2, 374 + i / 100 * 2));
        }
        return pixels;
    };
    cookUntil(player, "olive_oil.png");
    // The order is the order of cooking. Each layer must be absent until its own turn, so swapping
    // two entries makes the later one come "too early".
    for (const char* layer :
         {"soup_oil", "soup_onion_ani1", "soup_garlic_ani1", "soup_carrot_ani1", "soup_celery_ani1",
          "soup_cabbage_ani1", "soup_mater_ani1", "soup_mater_ani3", "soup_tomato_sauce",
          "soup_veg_broth", "soup_bay_leaf", "soup_boil_potato", "soup_salt", "soup_pepper",
          "soup_dried_thyme", "ready_soup.png", "soup_corn", "ready_soup1"}) {
        ASSERT_FALSE(player.sees(layer)) << layer << " comes too early";
        // Taken after the previous layer has settled and before this one is cooked, so the
        // difference belongs to the steps in between.
        const std::vector<Pixel> before = panPixels();
        cookUntil(player, layer);
        const std::vector<Pixel> after = panPixels();
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            // Each true adds one. The layer has to change more than 100 of the 10000 samples, that
            // is over one percent, by a difference above 40, so that slight changes in colour do
            // not count.
            changed += difference(before[i], after[i]) > 40;
        }
        EXPECT_GT(changed, 100) << layer << " cannot be seen";
    }
    EXPECT_EQ(player.find("ready_soup1").opacity, 252);

    cookUntil(player, "BT_Level_Next");
    player.tapOn("BT_Level_Next");
    player.wait(0.2);
    // Between 103 and 153 passes, about half opacity, since the fade is caught in motion.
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
        // Odd stirs go 30 to the left of the pan's centre and even ones 30 to the right, so each
        // move is one full stroke of 60 after the first.
        player.move(pan + Vec2{stir % 2 == 0 ? 30.0 : -30.0, 0});
        player.wait(0.15);
        if (const std::string now = player.find("soup_onion_ani").picture; now != onion) {
            // The assignment inside the call also makes the new picture the one to compare with,
            // so a change is recorded once, at the stir that brought it.
            changes.emplace_back(stir, onion = now);
        }
    }
    // The list must match exactly: a change at another stir, or a third picture, fails too.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(20, "soup_onion_ani2.png"),
                                              std::pair(40, "soup_onion_ani3.png")));
    // The loop stops at exactly 50 so that this can be seen. The spatula is still held, so it is
    // not letting go that ends the step.
    EXPECT_FALSE(player.input()) << "the fiftieth stir ends the step";
}

TEST(SoupCooking, ToolsLetGoEarlyComeBackAsTheyWere) {
    Player player;
    player.open("Vegetable_Soup1");
    // Listed in cooking order, because one Player goes through them all: cookUntil carries on from
    // the tool just tried to the next one.
    for (const char* tool : {"olive_oil.png", "soup_onion_bowl", "spatula", "chili_sauce_spoon",
                             "spoon_veg_broth", "bowl1_bay_leaf", "dried_herbs1", "soup_pan_lid"}) {
        SCOPED_TRACE(tool);
        cookUntil(player, tool);
        // Measured before the tool is touched. Position and size must both return exactly, which a
        // comparison of centres alone would not show.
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
    // A ratio of widths, so what is measured does not depend on how large the pictures are drawn.
    const auto share = [&](const char* part, const char* whole) {
        return player.find(part).box.width / player.find(whole).box.width;
    };
    // Each round makes the same drag twice, and what it does depends on whether the spoon is full.
    // The first drag dips: the sauce in the bowl shrinks to 0.9 and the spoon returns to rest. The
    // second pours: the sauce in the pan reaches 0.8 of the onion's width. The next round brings
    // these to 0.8 and 1.0.
    for (const auto& [leftInBowl, spread] : {std::pair{0.9, 0.8}, {0.8, 1.0}}) {
        player.drag(rest, overPan);
        player.waitForInput();
        EXPECT_EQ(player.centreOf("chili_sauce_spoon"), rest) << "an empty spoon only dips";
        EXPECT_NEAR(share("bowl_sauce", "soup_bowl.png"), leftInBowl, 0.01);

        player.drag(rest, overPan);
        // Looks in while the pouring is under way. Waiting for input first would miss the
        // animation.
        player.wait(0.8);
        EXPECT_EQ(player.find("sauce_animation").opacity, kOpaque);
        player.waitForInput();
        EXPECT_NEAR(share("soup_tomato_sauce", "soup_onion_ani3"), spread, 0.01);
    }
    // The broth's bowl follows the sauce and starts full, with nothing carried over from the two
    // dips.
    EXPECT_NEAR(share("bowl_veg_broth", "soup_bowl.png"), 1, 0.01);
}

TEST(SoupCooking, ASpoonOrAShakerIsTakenWhereItsWorkingEndIsOverThePan) {
    Player player;
    player.open("Vegetable_Soup1");
    const auto pan = [&] { return player.find("S_screen1_pan.png"); };
    cookUntil(player, "spoon_small");
    const Rect drawn = pan().drawn;
    // The spoon's bowl hangs below and to the left of the finger, the shaker's holes above it.
    const Vec2 right{drawn.x + drawn.width + 10, drawn.centre().y};
    const Vec2 below{drawn.centre().x, drawn.y - 30};
    // Makes sure that the finger itself is off the pan at both points. Otherwise the test would
    // pass without the spoon's bowl or the shaker's holes being what counts.
    ASSERT_FALSE(isDrawnAt(pan(), right) || isDrawnAt(pan(), below));

    const Vec2 rest = player.centreOf("spoon_small");
    // This drag only dips the spoon, so that the next one has something to pour.
    player.drag(rest, {265, 676});
    player.waitForInput();
    player.drag(rest, right);
    player.wait(0.8);
    EXPECT_EQ(player.find("sauce_animation").opacity, kOpaque);

    cookUntil(player, "salt_");
    // Round the pan, from below.
    const Vec2 shaker = player.centreOf("salt_");
    // Split into down, two slides and up, so that the shaker stays held round the corner of the
    // path.
    player.down(shaker);
    player.slide(shaker, {shaker.x, below.y});
    player.slide({shaker.x, below.y}, below);
    player.up(below);
    player.wait(1);
    EXPECT_TRUE(player.sees("salt_3.png")) << "the shaker tips over the pan";
}

// Starts with the spoon waiting beside the full bowl.
class SoupFeeding : public OnEveryScreen {
protected:
    SoupFeeding() {
        player.open("Vegetable_Soup2");
        // Without this wait a test could measure the spoon's resting place before the scene is
        // ready.
        player.waitForInput();
    }

    // The length of a design unit of her picture on the screen.
    double unit() const { return player.find("girl_1").box.height / 620; }
    // A point of a picture, in its design units from its bottom left.
    Vec2 pointOf(const char* picture, Vec2 design) const {
        // Her picture counts as 620 units high, so a box 775 high gives 1.25 to the unit, and
        // {250, 380} lies 312.5 to the right of its lower left corner and 475 above it. The bowl
        // and the spoon are measured with her unit as well, which holds only while all three are
        // drawn to one scale.
        return player.find(picture).box.low() + design * unit();
    }
    Vec2 mouth() const { return pointOf("girl_1", {250, 380}); }
    Vec2 soup() const { return pointOf("Jq_screen4_ready_bowl.png", {320, 275}); }

    void bringSpoonTo(Vec2 point) {
        // Starts from where the spoon is now, so it also works after the spoon was left away from
        // its place.
        player.drag(player.centreOf(kSpoon), point);
        player.waitForInput();
    }
};
RUN_ON_EVERY_SCREEN(SoupFeeding);

TEST_P(SoupFeeding, FiveSpoonfulsLowerTheSoupAndTheFourthBringsTheCamera) {
    const Vec2 rest = player.centreOf(kSpoon);
    // A point that the soup covers while the bowl is full and bares once it has sunk. It is worked
    // out before the first spoonful and used for both the screen and the photo.
    const Vec2 farEdge = pointOf("Jq_screen4_ready_bowl.png", {320, 327});
    for (int spoonful = 1; spoonful <= 5; ++spoonful) {
        const double level = player.centreOf(kSurface).y;
        bringSpoonTo(soup());
        ASSERT_TRUE(player.sees(kSpoonful));
        EXPECT_LT(player.centreOf(kSurface).y, level - 4);

        bringSpoonTo(mouth());
        ASSERT_FALSE(player.sees(kSpoonful));
        // An equality, so the camera must also be absent after the first three spoonfuls.
        EXPECT_EQ(player.sees(kCamera), spoonful >= 4);
        // After each of the first four, the spoon waits with this point of its picture at her
        // mouth. The fifth is left out because there is nothing more to feed.
        if (spoonful < 5) {
            EXPECT_LT((pointOf(kSpoon, {85, 44}) - mouth()).length(), 10);
        }
    }
    player.snap();
    const auto isOrange = [](Pixel pixel) { return pixel.red - pixel.blue > 60; };
    EXPECT_FALSE(isOrange(player.pixelAt(farEdge))) << "the bowl's inside shows";
    // The photo is read at the same coordinates as the screen.
    const Pixel inPhoto = savedPhoto().at(static_cast<int>(farEdge.x), static_cast<int>(farEdge.y));
    EXPECT_TRUE(isOrange(inPhoto)) << "the photo keeps the full bowl";

    bringSpoonTo(soup());
    EXPECT_LT((player.centreOf(kSpoon) - rest).length(), 1) << "there is no sixth";
    EXPECT_FALSE(player.sees("Indication_Hand"));
    // The point is 60 units below her mouth. The table's height scales with the screen: 540 on one
    // 1024 high, about 1234 on one 2340 high.
    EXPECT_GT(pointOf("girl_1", {250, 320}).y, 540 * GetParam().height / 1024)
        << "her chin is above the table";
}

TEST_P(SoupFeeding, PickingTheSpoonUpAtAnyEdgeNeitherFillsNorFeeds) {
    // Presses and then moves to the same point, so the spoon is held without being carried. Input
    // still being on shows that neither filling nor feeding has begun. The point is returned so
    // that the caller can let go there.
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
    // The full spoon is picked up at another edge than the empty one. It has to be filled first,
    // which is why this half comes second.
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
    // A full spoon stays where it is let go, here on the resting place itself.
    bringSpoonTo(rest);
    EXPECT_LT((player.centreOf(kSpoonful) - rest).length(), 1);

    // The first point is 200 below the bottom edge, the second a fifth beyond the corner. Grabbing
    // for the second works only if the spoon came back into reach after the first, and playTo
    // shows the same for the second.
    for (const Vec2 beyond : {Vec2{GetParam().width / 2, -200}, GetParam().corner() * 1.2}) {
        player.grab();
        player.move(beyond);
        player.up(beyond);
        EXPECT_TRUE(player.sees(kSpoonful));
    }
    player.playTo("LastScreen");
}

// Her eyes and the tip of her nose, as boxes in her picture's design units from its bottom left.
constexpr std::array kHerEyesAndNose{Rect{178, 423, 46, 53}, Rect{276, 423, 46, 53},
                                     Rect{240, 412, 20, 10}};
// In design units, so it is multiplied by unit() before it is compared with a distance on the
// screen.
constexpr double kLipsReach = 30;
// watchHand samples this span, so its highest and lowest fingertips are the two ends of the
// movement.
constexpr double kOneBobSeconds = 0.6;

class SoupFeedingFace : public SoupFeeding {
protected:
    // The first point of her eyes and nose, in her picture, on which the hand is drawn.
    std::optional<Vec2> coveredBy(const NodeInfo& hand) const {
        // Tries points two units apart, edges included: the nose, 20 by 10, gives 11 by 6 points.
        // The first one covered is returned for the failure message, and nothing when the hand is
        // clear of all three boxes.
        for (const Rect& part : kHerEyesAndNose) {
            for (double x = part.x; x <= part.x + part.width; x += 2) {
                for (double y = part.y; y <= part.y + part.height; y += 2) {
                    if (isDrawnAt(hand, pointOf("girl_1", {x, y}))) {
                        return Vec2{x, y};
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Over one bob of the hand, frame by frame: expects it to leave her eyes and nose clear, and
    // returns where its fingertip was.
    std::vector<Vec2> watchHand() {
        std::vector<Vec2> fingertips;
        for (double seconds = 0; seconds < kOneBobSeconds; seconds += kFrameSeconds) {
            // Looked up anew at each frame, since the hand moves between them.
            const NodeInfo hand = player.find("Indication_Hand.png");
            fingertips.push_back(Pointing(hand, hand.picture, unit()).fingertip());
            const std::optional<Vec2> covered = coveredBy(hand);
            // The message is built only when the check fails, and then covered holds a point to
            // read.
            EXPECT_FALSE(covered) << "the hand is on " << covered->x << ", " << covered->y
                                  << " of her picture, " << seconds << " s on";
            player.wait(kFrameSeconds);
        }
        return fingertips;
    }
};
// Names its own sizes, from the tall 1080 by 2340 to the wide 1280 by 720. The tests of
// SoupFeeding are not repeated for this derived fixture.
INSTANTIATE_TEST_SUITE_P(, SoupFeedingFace,
                         testing::Values(Size{768, 1024}, Size{1080, 2340}, Size{1536, 2048},
                                         Size{720, 1600}, Size{600, 1024}, Size{1280, 720}),
                         screenName);

// At the full spoon, at her mouth while the spoon is carried, and at the spoon that she has
// emptied.
TEST_P(SoupFeedingFace, TheHandLeavesHerEyesAndNoseClearAndPointsIntoHerMouth) {
    bringSpoonTo(soup());
    watchHand();

    const Vec2 held = player.grab();
    const auto fromMouth = [&](Vec2 fingertip) { return (fingertip - mouth()).length(); };
    // The farthest fingertip of the whole bob decides. With 1.25 to the unit the limit is 37.5.
    EXPECT_LE(std::ranges::max(watchHand() | std::views::transform(fromMouth)), kLipsReach * unit())
        << "the fingertip leaves her lips";
    player.slide(held, mouth());
    player.up(mouth());
    player.waitForInput();
    ASSERT_FALSE(player.sees(kSpoonful));
    watchHand();
}

// Where a child lets the full spoon go, in her picture's design units: beside her face on either
// side, with its bowl over her nose, above her head and low on her bib.
struct LetGo {
    const char* where;
    Vec2 spot;
};
// Each spot uses up one spoonful and the bowl gives five, so a sixth entry would find no soup.
constexpr std::array kLetGoSpots{
    LetGo{"beside her face on the left", {40, 400}},
    LetGo{"beside her face on the right", {460, 420}}, LetGo{"over her nose", {360, 470}},
    LetGo{"above her head", {250, 660}}, LetGo{"low on her bib", {190, 180}}};
// A column beside her on either side, and the height at which the spoon is carried out to it, so
// that on its way it passes nowhere near her mouth.
constexpr double kLeftOfHer = -20;
// Both columns lie 270 units from x = 250, where her mouth is.
constexpr double kRightOfHer = 520;
constexpr double kBelowHerChin = 100;

// Each let go, then taken up again where the hand points and fed to her.
TEST_P(SoupFeedingFace, TheHandAtAFullSpoonLetGoAnywhereLeavesHerEyesAndNoseClear) {
    for (const auto& [where, spot] : kLetGoSpots) {
        SCOPED_TRACE(where);
        bringSpoonTo(soup());
        // Takes the nearer side: "over her nose", at x = 360, goes by way of (520, 100) and (520,
        // 470) to (360, 470). A spot at exactly 250 goes round by the right.
        const double side = spot.x < 250 ? kLeftOfHer : kRightOfHer;
        const std::array path{player.grab(), pointOf("girl_1", {side, kBelowHerChin}),
                              pointOf("girl_1", {side, spot.y}), pointOf("girl_1", spot)};
        for (size_t leg = 1; leg < path.size(); ++leg) {
            player.slide(path[leg - 1], path[leg]);
        }
        player.up(path.back());
        player.waitForInput();
        // Had she been fed on the way, the spoon would be empty and the hand would be pointing at
        // something else.
        ASSERT_TRUE(player.sees(kSpoonful)) << "she is fed on the way";
        // minmax returns copies of the two points, so they outlast the temporary list. Halfway
        // between them is the point that the hand bobs about.
        const auto [lowest, highest] = std::ranges::minmax(watchHand(), {}, &Vec2::y);
        EXPECT_TRUE(isDrawnAt(player.find(kSpoon), mix(lowest, highest, 0.5)))
            << "the fingertip bobs about a point off the spoon";

        // Feeding her also empties the spoon, so the next spot can begin by filling it again.
        const Vec2 held = player.grab();
        player.slide(held, mouth());
        player.up(mouth());
        player.waitForInput();
        ASSERT_FALSE(player.sees(kSpoonful)) << "she is not fed";
    }
}

}  // namespace
}  // namespace mirabun
