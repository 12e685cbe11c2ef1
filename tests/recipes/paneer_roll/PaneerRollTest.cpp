/*
 * Plays the paneer roll's three scenes: mixing the filling, making three rolls from slices of
 * bread, and frying and serving them. Tests move to a step by following hints until a certain
 * picture is in view and input is on, then take over with touches of their own. Pictures are
 * looked up by how their names begin, so progress can be read from which layers, slices or rolls
 * are on screen. Steps build on each other: what one pass uses up or one stroke adds has to be
 * there for the next.
 */
#include "support/Playthrough.h"

namespace mirabun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ending is part of the name on purpose: without it PR_screen2_bread_3 and the rolls would
// match too.
constexpr const char* kSlice = "PR_screen2_bread.png";
constexpr const char* kRoll = "PR_screen2_bread_Roll_Dummy";
// Spelled out to the ending, so that the filled spoon, PR_screen2_spoon_mix, is not counted.
constexpr const char* kSpoon = "PR_screen2_spoon.png";
constexpr const char* kSkimmer = "PR_screen3_zaro";
constexpr const char* kFriedRoll = "PR_screen3_bread_ani_3";
// The still hand. Indication_Hand_Anim, which shows a gesture, does not match.
constexpr const char* kHand = "Indication_Hand.png";

// Plays on until the picture is in view and the screen waits for the player.
void playToSightOf(Player& player, const std::string& picture) {
    // Both must hold at once, as a picture can be in view while input is still off.
    player.followHintsUntil([&] { return player.input() && player.sees(picture); });
}

int interstitials(const Player& player) {
    return static_cast<int>(std::ranges::count(player.named("java"), "loadChartboost"));
}

using PaneerRoll = OnEveryScreen;
RUN_ON_EVERY_SCREEN(PaneerRoll);

TEST_P(PaneerRoll, PlaysFromTheChooserToThePhoto) {
    // The prompts are compared as a whole, so each is spoken once and in this order, though three
    // rolls are made.
    EXPECT_EQ(playDish(player, Recipe::PaneerRoll),
              (Names{"selection_3.mp3", "add grated paneer in bowl.mp3", "add salt.mp3",
                     "add pepper.mp3", "add hot spices.mp3", "add milk.mp3", "add coriander.mp3",
                     "mix it well.mp3", "cut a bread.mp3", "roll it now.mp3", "add oil in pan.mp3",
                     "fry paneer roll in pan.mp3"}));
    EXPECT_EQ(player.timesHeard("knife_cut.mp3"), 12);
    EXPECT_EQ(savedPhoto().width, GetParam().width);
}

TEST_P(PaneerRoll, TheSkimmerLiftsTheRollUnderItsHead) {
    player.open("Paneer_Roll3");
    playToSightOf(player, kSkimmer);
    const std::vector<NodeInfo> inPan = player.seen(kFriedRoll);
    // The plate is 216 design units wide, so this is the length of one unit on the screen being
    // tested.
    const double unit = player.find("S_screen1_plate").box.width / 216;

    player.grab();
    // The touch point is held 100 units right of and below the middle roll, which brings the
    // skimmer's head over it.
    player.move(inPan[1].box.centre() + Vec2{100, 100} * unit);
    const std::vector<NodeInfo> after = player.seen(kFriedRoll);
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].box, inPan[0].box);
    // A lifted roll moves to the end of the list, so the third roll is now second and the lifted
    // one third.
    EXPECT_EQ(after[1].box, inPan[2].box) << "the middle roll has left the pan";
    EXPECT_LT((after[2].box.centre() - inPan[1].box.centre()).length(), 2) << "and is on the head";
}

TEST(PaneerRollSteps, EveryToolLetGoEarlyCanBeTriedAgain) {
    for (const char* scene : {"Paneer_Roll1", "Paneer_Roll2", "Paneer_Roll3"}) {
        Player player;
        player.open(scene, 3);
        // Waits for input before the first look and again after each step, so the next button is
        // looked for when nothing is moving.
        for (player.waitForInput(); !player.sees("BT_Level_Next"); player.waitForInput()) {
            // An empty spoon is dipped with a tap, so there is no drag that could be let go early.
            // That step goes straight to the hint.
            const bool dips = player.sees(kSpoon) && !player.sees("PR_screen2_spoon_mix");
            // Steps shown with the animated hand are left out as well, since kHand does not match
            // it.
            if (player.sees(kHand) && !dips) {
                SCOPED_TRACE(testing::Message() << scene << " at " << player.time());
                expectToolCanBeTriedAgain(player);
            }
            player.followHint();
        }
    }
}

TEST(PaneerRollSteps, WhatIsTippedInFallsFromItsPlateAndItsHeapShowsOnlyOnceItLands) {
    struct Tipping {
        const char* plateful;
        const char* heap;
        // After the drop, before which nothing that falls has reached the bowl.
        double landing;
    };
    // The paneer may show 0.55 s after the drop at the earliest and the coriander 1.15 s.
    const Tipping tippings[] = {{"PR_screen1_plate_paneer", "PR_screen1_bowl_paneer", 0.55},
                                {"PR_screen1_plate_coriander", "PR_screen1_bowl_coriander", 1.15}};
    Player player;
    player.open("Paneer_Roll1");
    for (const Tipping& tipping : tippings) {
        SCOPED_TRACE(tipping.plateful);
        playToSightOf(player, tipping.plateful);
        player.followHint();
        // Looks at every frame from the drop until the landing time, so even a heap that flashes
        // up early is caught.
        for (const double dropped = player.time(); player.time() < dropped + tipping.landing;) {
            ASSERT_FALSE(player.sees(tipping.heap)) << "at " << player.time() - dropped;
            // The plateful may vanish while the rest falls; as long as it is seen, it must be
            // within one unit of its plate.
            if (player.sees(tipping.plateful)) {
                EXPECT_LT(
                    (player.centreOf(tipping.plateful) - player.centreOf("S_screen1_plate.png"))
                        .length(),
                    1)
                    << "it stays on its plate as it empties";
            }
            player.wait(kFrameSeconds);
        }
        player.waitForInput();
        EXPECT_EQ(player.find(tipping.heap).opacity, kOpaque);
    }
}

TEST(PaneerRollSteps, StirringTurnsTheIngredientsIntoOneFilling) {
    Player player;
    player.open("Paneer_Roll1");
    playToSightOf(player, "sw1_spon");
    EXPECT_EQ(player.seen("PR_screen1_bowl_").size(), 6);

    Names mixtures;
    // One grab serves for the whole stirring, and input going off marks its end.
    for (player.grab(); player.input();) {
        player.slide({350, 450}, {450, 450});
        const std::vector<NodeInfo> layers = player.seen("PR_screen1_bowl_");
        // While several layers are still in the bowl there is no mixture yet. After that a picture
        // is noted when it changes, so many strokes over one picture count once.
        if (layers.size() == 1 && (mixtures.empty() || mixtures.back() != layers[0].picture)) {
            mixtures.push_back(layers[0].picture);
        }
        // Ends the test if the stirring never finishes.
        ASSERT_LT(player.time(), 90);
    }
    EXPECT_THAT(mixtures, ElementsAre("PR_screen1_bowl_mix.png", "PR_screen1_bowl_mix_2.png",
                                      "PR_screen1_bowl_mix_1.png"));
}

TEST(PaneerRollSteps, EachPassGoesOnFromWhatTheLastOneLeft) {
    Player player;
    player.open("Paneer_Roll2");
    // Wider than the filling at the start, so the first comparison holds and each later one is
    // against the previous pass.
    double filling = 1000;
    for (size_t made = 0; made < 3; ++made) {
        SCOPED_TRACE(made);
        playToSightOf(player, kSlice);
        // The plate holds 3, 2 and then 1 slice, while the finished rolls counted below go from 1
        // to 3.
        EXPECT_EQ(player.seen(kSlice).size(), 3 - made);
        playToSightOf(player, kSpoon);
        EXPECT_LT(player.find("PR_screen2_mix_1").box.width, filling);
        filling = player.find("PR_screen2_mix_1").box.width;
        playToSightOf(player, kRoll);
        EXPECT_EQ(player.seen(kRoll).size(), made + 1);
    }
    playToSightOf(player, "BT_Level_Next");
    // One advertisement is asked for after all three rolls, not one for each.
    EXPECT_EQ(interstitials(player), 1);
}

TEST(PaneerRollSteps, ASecondPlayStartsAgainAtTheFirstRoll) {
    Player player;
    player.open("Paneer_Roll2", 2);
    player.waitForInput();
    player.goHome();
    player.waitForScene("LevelSelect");

    player.startRecipe(Recipe::PaneerRoll);
    player.playTo("Paneer_Roll2");
    player.waitForInput();
    // Three slices on the plate mean that no roll is made yet; the second roll, left unfinished
    // above, would show two.
    EXPECT_EQ(player.seen(kSlice).size(), 3);
}

TEST(PaneerRollSteps, OnlyTheTopSliceCanBeTakenAndItComesBackToThePlate) {
    Player player;
    player.open("Paneer_Roll2");
    player.waitForInput();
    const std::vector<NodeInfo> before = player.seen(kSlice);

    // The slice at the front of the list lies lowest. It is gripped 60 units left of its middle,
    // and the drag to the dough's place must not take it.
    player.drag(before.front().box.centre() + Vec2{-60, 0}, {376, 380});
    EXPECT_FALSE(player.sees("PR_screen2_bread_3"));

    // Ends away from that place, so the slice has to go back to its exact spot.
    player.drag(before.back().box.centre(), {400, 700});
    player.waitForInput();
    ASSERT_EQ(player.seen(kSlice).size(), 3);
    EXPECT_EQ(player.find(kSlice).box, before.back().box);
}

TEST(PaneerRollSteps, TheRollerKeepsItsStrokesAndItsSoundsPaceOverARelease) {
    Player player;
    player.open("Paneer_Roll2");
    playToSightOf(player, "PR_screen2_roller");
    const auto roll = [&](int strokes) {
        player.grab();
        for (int i = 0; i < strokes; ++i) {
            // Each stroke lands one unit lower than the last, so every move really changes the
            // position.
            player.move({376, 340.0 + i});
        }
    };

    roll(40);
    player.cancel();
    // 40 strokes before the release and 39 after make 79, one short. The single move below is the
    // 80th and brings the rolled dough.
    roll(39);
    EXPECT_FALSE(player.sees("PR_screen2_bread_6"));
    player.move({376, 340});
    EXPECT_TRUE(player.sees("PR_screen2_bread_6"));
    // A sound started afresh by the second grab would make this two.
    EXPECT_EQ(player.timesHeard("roll_dough.mp3"), 1);
}

TEST(PaneerRollSteps, AQuickSecondGrabOfTheSpoonFillsTheRollOnce) {
    Player player;
    player.open("Paneer_Roll2");
    playToSightOf(player, kSpoon);
    const Vec2 spoon = player.centreOf(kSpoon);
    const Vec2 dough{376, 250};

    // Taken the moment it has dipped, let go, and snatched at on its way back.
    player.tap(spoon);
    player.waitUntil([&] { return player.sees(kHand); }, "the end of the dip");
    player.tap(spoon);
    // The spoon is now on its way back from the release. It is caught there, carried to the dough
    // and let go, and the drag a second later tries once more.
    player.wait(0.35);
    player.down(spoon);
    player.move(dough);
    player.up(dough);
    player.wait(1);
    player.drag(player.centreOf(kSpoon), dough);

    playToSightOf(player, "Indication_Hand_Anim");
    // Nothing may happen in these idle seconds: the filling stays open until the player rolls it
    // up, even after the repeated tries.
    player.wait(5);
    EXPECT_TRUE(player.sees("PR_screen2_breadRoll")) << "the filling waits to be rolled up";
    player.followHint();
    EXPECT_TRUE(player.sees("PR_screen2_bread_7"));
}

TEST(PaneerRollSteps, TheSkimmerCarriesOneRollAtATimeAndKeepsItWhenLetGo) {
    Player player;
    player.open("Paneer_Roll3");
    playToSightOf(player, kSkimmer);
    const Vec2 overPlate{720, 792};
    const auto rollsOn = [&](const char* dish) {
        // A roll belongs to a dish when its centre lies inside the dish's box.
        return std::ranges::count_if(player.seen(kFriedRoll), [&](const NodeInfo& roll) {
            return player.find(dish).box.contains(roll.box.centre());
        });
    };

    // Goes straight to the plate without passing over the pan, so there is nothing to serve.
    player.drag(player.centreOf(kSkimmer), overPlate);
    player.waitForInput();
    EXPECT_EQ(rollsOn("S_screen1_plate"), 0) << "an empty skimmer serves nothing";

    player.grab();
    player.slide({374, 480}, {374, 660});
    // The touch breaks off with a roll on the skimmer. Two are left in the pan, so the third has
    // to stay where it was put.
    player.cancel();
    player.waitForInput();
    EXPECT_EQ(rollsOn("S_screen1_pan.png"), 2);

    player.grab();
    EXPECT_GT(player.centreOf(kHand).x, 600) << "the hand points at the plate";
    // No release follows: reaching the plate is enough to serve the roll. Two still in the pan
    // show that the second grab picked up no other.
    player.move(overPlate);
    player.waitForInput();
    EXPECT_EQ(rollsOn("S_screen1_plate"), 1);
    EXPECT_EQ(rollsOn("S_screen1_pan.png"), 2);
}

TEST(PaneerRollSteps, TheSizzlingEndsWithTheFlameOrTheScene) {
    // Each way out gets its own player: first the hint that turns the flame off, then leaving the
    // scene. Either must stop the loop at once, as no wait comes before the check.
    for (const bool leaves : {false, true}) {
        Player player;
        player.open("Paneer_Roll3");
        playToSightOf(player, kFriedRoll);
        EXPECT_THAT(player.loops(), ElementsAre("fry_donut.mp3"));
        leaves ? player.goHome() : player.followHint();
        EXPECT_THAT(player.loops(), IsEmpty());
    }
}

}  // namespace
}  // namespace mirabun
