/*
 * Checks the scenes in which a smoothie's ingredients go into the jug and are blended, mostly by
 * timing sounds and by reading the position and opacity of pictures. The hints play a scene up to
 * the wanted tool, then dropOnJug lets it go over the jug and returns the time that later checks
 * measure from. It also clears the recorded events, so what is heard afterwards belongs to that
 * drop. The BlenderReady tests start with the ingredients in and cover the switch, the rising
 * smoothie, the dialog and the way out.
 */
#include "Screenshots.h"
#include "engine/Files.h"
#include "recipes/smoothie/Blender.h"

namespace mirabun {
namespace {

using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pointwise;

constexpr Vec2 kJugMouth{221, 575};
// The same spot starts the motor and, once the smoothie is done, stops it.
constexpr Vec2 kSwitch{286, 330};
constexpr Vec2 kNext{710, 830};

void playUntilAskedFor(Player& player, const std::string& picture) {
    player.followHintsUntil([&] { return player.input() && player.sees(picture); });
}

// Takes the tool that the hand points at to the jug, and returns the time of the drop.
double dropOnJug(Player& player) {
    // The order matters: forgetting the events after the grab drops its sounds too, and the clock
    // is read before the move, so the returned time includes none of the drop itself.
    player.grab();
    player.forgetEvents();
    const double now = player.time();
    player.move(kJugMouth);
    player.up(kJugMouth);
    return now;
}

void expectHeardAt(const Player& player, const std::string& effect, double start,
                   const std::vector<double>& expected) {
    std::vector<double> times;
    for (const Event& event : player.events()) {
        if (event.name == effect) {
            times.push_back(event.time - start);
        }
    }
    EXPECT_THAT(times, Pointwise(DoubleNear(0.06), expected)) << effect;
}

TEST(FlavourScene, APlateTipsItsSevenPiecesIntoTheJug) {
    // Both plates whoosh every 0.4 s, but the one in Smoothie3 begins 0.2 s sooner.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"Smoothie2", {0.7, 1.1, 1.5, 1.9}}, {"Smoothie3", {0.5, 0.9, 1.3, 1.7}}};
    Player player;
    for (const auto& [scene, whooshes] : cases) {
        player.open(scene);
        const double drop = dropOnJug(player);
        player.waitForInput();
        EXPECT_NEAR(player.time() - drop, 5.5, 0.06);
        expectHeardAt(player, "whoo_came.mp3", drop, whooshes);
        expectHeardAt(player, "particle.mp3", drop, {3});

        const std::vector<NodeInfo> pieces = player.seen("smoothie1_banana");
        // The list runs from the lowest piece to the topmost, and front and back may not be called
        // on an empty one, hence the assertion.
        ASSERT_EQ(pieces.size(), 7);
        EXPECT_LT((pieces.front().box.centre() - Vec2{184, 335}).length(), 1) << "slot 7, lowest";
        EXPECT_LT((pieces.back().box.centre() - Vec2{228, 378}).length(), 1) << "slot 1, on top";
    }
}

TEST(FlavourScene, APlateTipsLowOverTheJugWithItsEdgeAtTheMouth) {
    // In the plate's picture, the ends of its rim: the one that goes down as it tips, and the
    // other.
    constexpr Vec2 kRimEnd{5, 108};
    constexpr Vec2 kFarRimEnd{345, 108};
    for (const Size size : {Size{768, 1024}, Size{1080, 2340}}) {
        for (int flavour = 1; flavour <= 6; ++flavour) {
            SCOPED_TRACE(testing::Message() << "Smoothie" << flavour << " on " << size.width);
            Player player({.size = size});
            player.open(numbered("Smoothie", flavour));
            playUntilAskedFor(player, "smoothie_Plate");
            dropOnJug(player);
            // Looks at the plate while it is tipped, well before the step is over.
            player.wait(0.6);

            const NodeInfo plate = player.find("smoothie_Plate");
            const Vec2 mouth = player.find("smoothie1_jug_back").toWorld(Blender::kMouth);
            // Scales the limits below with the screen: at a width of 1080 the unit is 1.40625, so
            // 40 becomes 56.25 pixels.
            const double unit = size.width / 768.0;
            EXPECT_LT((plate.toWorld(kRimEnd) - mouth).length(), 40 * unit);
            // Limits the height on one side only: the far end may be at any height below 200 units
            // over the mouth.
            EXPECT_LT(plate.toWorld(kFarRimEnd).y - mouth.y, 200 * unit) << "it stands up high";
        }
    }
}

TEST(FlavourScene, FiveDropsTakeTheHoneyFromTheSpoonToTheJug) {
    Player player;
    player.open("Smoothie1");
    playUntilAskedFor(player, "smoothie1_spoon.png");
    const double drop = dropOnJug(player);
    // This is the moment of the fourth of five drops, so the honey in the jug is still partly
    // transparent and the spoon's has partly faded.
    player.wait(1.1);
    EXPECT_EQ(player.find("smoothie1_honey").opacity, 100);
    EXPECT_EQ(player.find("smoothie1_spoon1").opacity, 195);

    player.waitForInput();
    EXPECT_NEAR(player.time() - drop, 6.5, 0.06) << "the blender has been put together";
    expectHeardAt(player, "Water_drop.mp3", drop, {0.2, 0.5, 0.8, 1.1, 1.4});
    EXPECT_EQ(player.find("smoothie1_honey").opacity, kOpaque);
    EXPECT_FALSE(player.sees("smoothie_honey") || player.sees("smoothie1_spoon"));
}

TEST(FlavourScene, ASpoonfulOrAPourLeavesItsLayerInTheJug) {
    // What each step asks for, and the layer that it leaves in the jug.
    const std::pair<const char*, const char*> steps[] = {
        {"PR_screen2_spoon", "smoothie1_jug_peanut.png"},
        {"smoothie1_cocoa", "smoothie1_jug_cocoa.png"},
        {"smoothie1_chocolate", "smoothie1_jug_chocolate.png"},
        {"plorvy2_milk", "smoothie1_jug_milk.png"},
        {"Indication_Hand_Anim", nullptr},
    };
    // A layer counts when exactly one node shows it and it is fully opaque, so neither a doubled
    // nor a half-faded layer passes.
    const auto inJug = [](const Player& player, const std::string& layer) {
        const std::vector<NodeInfo> shown = player.seen(layer);
        return shown.size() == 1 && shown.front().opacity == kOpaque;
    };
    Player player;
    player.open("Smoothie2");
    Names added;
    // Each round first plays the step before it, then checks the layers gathered so far. The last
    // row has no layer of its own and is there to check all four together.
    for (const auto& [tool, layer] : steps) {
        playUntilAskedFor(player, tool);
        for (const std::string& earlier : added) {
            EXPECT_TRUE(inJug(player, earlier)) << earlier << " as " << tool << " is asked for";
        }
        if (layer) {
            EXPECT_FALSE(player.sees(layer)) << layer;
            added.push_back(layer);
        }
    }
}

TEST(FlavourScene, EveryKindOfToolCanBeLetGoAndTriedAgain) {
    const std::pair<const char*, Names> cases[] = {
        {"Smoothie1", {"smoothie_Plate.png", "smoothie1_spoon.png"}},
        {"Smoothie3", {"sw1_spoon_yogurt.png", "plorvy2_milk.png"}},
        {"Smoothie6", {"smoothie1_vanilla.png"}},
        {"Smoothie_Level2", {"smoothie1_jug_back.png"}}};
    Player player;
    for (const auto& [scene, tools] : cases) {
        player.open(scene);
        for (const std::string& tool : tools) {
            SCOPED_TRACE(tool);
            playUntilAskedFor(player, tool);
            // Gives the tool time to settle, since its box is the measure for the comparison after
            // the retry.
            player.wait(1);
            const Rect rest = player.find(tool).box;
            expectToolCanBeTriedAgain(player);
            player.waitForInput();
            EXPECT_EQ(player.find(tool).box, rest) << "back as it was: loaded, or closed";
        }
    }
}

TEST(FlavourScene, ASpoonDroppedStraightAfterItsDipIsUsedOnce) {
    Player player;
    player.open("Smoothie3");
    playUntilAskedFor(player, "PR_screen2_spoon");
    const Vec2 spoon = player.centreOf("PR_screen2_spoon");
    // The first tap starts the dip and the second comes while it runs. Input that is still
    // accepted shows that the second tap did not pick up the spoon.
    player.tap(spoon);
    player.tap(spoon);
    EXPECT_TRUE(player.input()) << "no tool was held";
    player.waitUntil([&] { return player.sees("sw1_spoon_yogurt"); }, "the dip");

    // Keeps tapping for four seconds after the drop; each tap moves the clock on, and input has to
    // stay off throughout.
    for (const double drop = dropOnJug(player); player.time() < drop + 4;) {
        ASSERT_FALSE(player.input());
        player.tap({303, 672});
    }
    player.playTo("Smoothie_Level2");
    // The events were cleared at the drop, so a second helping of yogurt would show up here as a
    // further prompt.
    EXPECT_EQ(player.prompts(), Names{"add milk.mp3"});
    EXPECT_EQ(player.timesHeard("machine_stir.mp3"), 1);
}

// After the banner strip's two lines, a scene logs where a touch ended and then the touch before
// it, by the jug; the pineapple, orange and mango smoothie logs only the second.
TEST(FlavourScene, TheDebugLogOfATouchEnd) {
    const std::pair<const char*, Names> cases[] = {
        {"Smoothie4", {"Move", "temp", "Move", "tempPoint"}},
        {"Smoothie5", {"Move", "temp", "tempPoint"}}};
    Player player;
    for (const auto& [scene, expected] : cases) {
        player.open(scene);
        player.waitForInput();
        player.forgetEvents();
        player.tap({40, 40});
        Names points;
        for (const std::string& line : player.named("log")) {
            // Keeps the label in front of the coordinates, so "temp: X= 40" gives "temp"; log
            // lines of another form are passed over.
            if (const size_t end = line.find(": X= "); end != std::string::npos) {
                points.push_back(line.substr(0, end));
            }
        }
        EXPECT_EQ(points, expected) << scene;
    }
}

class BlenderReady : public testing::Test {
protected:
    // Stops when the hand animation appears, with the ingredients in the jug and the motor not yet
    // started.
    BlenderReady() {
        player.open("Smoothie4");
        playUntilAskedFor(player, "Indication_Hand_Anim");
    }

    Player player;
};

TEST_F(BlenderReady, TheSmoothieRisesInsideTheJugAloneAndCannotBeStoppedEarly) {
    player.tap(kSwitch);
    player.wait(0.45);
    // Taken shortly after the start, so that what the switch-on itself changes is already in the
    // picture that the later ones are compared with.
    const Image before = player.screenshot();
    // Begins at y = 395, above the switch at y = 330, so the repeated taps there cannot count as
    // changes outside the jug.
    const Rect aboveSwitch = Rect::between({0, 395}, {768, 800});
    const Rect jug = Rect::between({180, 474}, {396, 760});
    for (int look = 0; look < 4; ++look) {
        player.wait(1.2);
        player.tap(kSwitch);
        expectWithin(changedIn(aboveSwitch, before, player.screenshot()), jug);
    }
    EXPECT_EQ(player.loops(), Names{"machine_stir.mp3"});
}

TEST_F(BlenderReady, NothingIsTouchedThroughADialogOrBeforeItShows) {
    player.tap(kSwitch);
    player.back();
    player.wait(8);
    // Made while the dialog is open, near the switch. The motor sound that still plays after
    // closing shows that the tap did not get through.
    player.tap(kSwitch - Vec2{0, 50});
    player.tapOn("BT_Close.png");
    player.waitForInput();
    EXPECT_EQ(player.loops(), Names{"machine_stir.mp3"});

    player.tap(kSwitch);
    EXPECT_THAT(player.loops(), IsEmpty());
    player.wait(1);
    // One second after the stop the button is not there yet, so the scene must stay the same; two
    // seconds later the same tap leads on.
    player.tap(kNext);
    player.wait(2);
    ASSERT_EQ(player.scene(), "Smoothie4");
    player.tap(kNext);
    player.waitForScene("Smoothie_Level2");
}

TEST_F(BlenderReady, LeavingThroughTheDialogStopsTheMotor) {
    player.tap(kSwitch);
    player.back();
    player.tapOn("BT_No_now.png");
    player.waitForScene("LevelSelect");
    // The motor is a looping sound, which would play on in the level selection if leaving did not
    // stop it.
    EXPECT_THAT(player.loops(), IsEmpty());
}

}  // namespace
}  // namespace mirabun
