#include "Screenshots.h"

namespace mirabun {
namespace {

using testing::IsEmpty;

constexpr const char* kJug = "smoothie1_jug_back.png";
constexpr Vec2 kOnGlass{384, 403};

double levelIn(const Player& player) {
    return player.centreOf("smoothie2_flavour").y;
}

TEST(Pouring, TheJugCannotBeSnatchedOnItsWayInAndPoursOnce) {
    Player player;
    player.open("Smoothie_Level2");
    const auto snatchUntil = [&](double time) {
        while (player.scene() == "Smoothie_Level2" && player.time() < time) {
            player.down(player.sees(kJug) ? player.centreOf(kJug) : Vec2{760, 433});
            player.move({252, 630});
            player.up({252, 630});
        }
    };
    snatchUntil(player.time() + 0.7);
    EXPECT_EQ(player.timesHeard("button.mp3"), 0);
    snatchUntil(20);
    EXPECT_EQ(player.scene(), "Smoothie_Level3");
    EXPECT_EQ(player.timesHeard("button.mp3"), 1);
    EXPECT_EQ(player.timesHeard("pour_milk.mp3"), 1);
    EXPECT_THAT(player.loops(), IsEmpty());
}

TEST(Pouring, OnATallScreenTheHandPointsAtTheGlass) {
    Player player({.size = {720, 1600}});
    player.open("Smoothie_Level2");
    player.grab();
    const double gap = player.find("Indication_Hand.png").box.y -
                       player.find("smoothie2_glass_front").box.high().y;
    EXPECT_NEAR(gap, 0, 60);
}

TEST(Pouring, TheSmoothieRisesInsideTheGlassAlone) {
    Player player;
    player.open("Smoothie_Level2", 4);
    const Vec2 jug = player.grab();
    const Image before = player.screenshot();
    player.slide(jug, {252, 630});
    player.wait(1.2);
    const Rect belowJug = Rect::between({0, 130}, {440, 500});
    expectWithin(changedIn(belowJug, before, player.screenshot()),
                 Rect::between({156, 272}, {344, 500}));
}

class Drinking : public testing::Test {
protected:
    Drinking() {
        player.open("Smoothie_Level3", 4);
        player.waitForInput();
    }

    Player player;
};

TEST_F(Drinking, TheSmoothieSinksOnlyWhileAFingerThatCameDownOnTheGlassIsHeld) {
    const double full = levelIn(player);
    player.drag({384, 100}, kOnGlass);
    EXPECT_EQ(levelIn(player), full);

    player.down(kOnGlass);
    player.move({384, 100});
    player.wait(0.3);
    player.up({384, 100});
    player.wait(2);
    EXPECT_EQ(levelIn(player), full - 40);
    EXPECT_THAT(player.loops(), IsEmpty());
    EXPECT_FALSE(player.sees("BT_Camera.png")) << "too little has been drunk";
}

TEST_F(Drinking, TheGlassIsEmptiedWithoutATraceAndPraisedOnce) {
    const Image full = player.screenshot();
    const Pixel smoothie = player.pixelAt(kOnGlass);
    player.down(kOnGlass);
    player.wait(6);
    EXPECT_THAT(player.loops(), IsEmpty());
    player.up(kOnGlass);
    player.tap(kOnGlass);
    EXPECT_EQ(player.timesHeard("drinkGlass.mp3"), 1);
    EXPECT_EQ(player.timesHeard("particle.mp3"), 2) << "for the camera and for the empty glass";
    EXPECT_TRUE(player.sees("BT_Camera.png"));

    const Rect inside = Rect::between({267, 221}, {501, 531});
    const Rect aboveBanner = Rect::between({0, 130}, {768, 760});
    expectWithin(changedIn(aboveBanner, full, player.screenshot()), inside);
    EXPECT_GT(difference(player.pixelAt({410, 228}), smoothie), 80) << "down to the bottom";
}

TEST_F(Drinking, StopsWhenADialogOpens) {
    player.down(kOnGlass);
    player.back();
    const double level = levelIn(player);
    EXPECT_THAT(player.loops(), IsEmpty());
    player.up(kOnGlass);
    player.wait(1);
    player.tapOn("BT_Close.png");
    player.wait(1);
    EXPECT_EQ(levelIn(player), level);
}

}  // namespace
}  // namespace mirabun
