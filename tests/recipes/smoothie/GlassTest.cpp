#include "Screenshots.h"
#include "engine/Files.h"

namespace mirabun {
namespace {

using testing::IsEmpty;

constexpr const char* kJug = "smoothie1_jug_back.png";
constexpr Vec2 kOnGlass{384, 403};

double levelIn(const Player& player) {
    return player.centreOf("smoothie2_flavour").y;
}

// The pixels of an area where a screenshot differs from another, if one is given, outside the
// boxes left out.
std::vector<Pixel> pixelsIn(const Image& shot, const Rect& area, const Image* before = nullptr,
                            const std::vector<Rect>& leftOut = {}) {
    const Rect onScreen = area.overlap(Rect::between({}, {shot.width - 1.0, shot.height - 1.0}));
    std::vector<Pixel> pixels;
    for (double y = onScreen.y; y < onScreen.high().y; ++y) {
        for (double x = onScreen.x; x < onScreen.high().x; ++x) {
            const Pixel pixel = shot.at(static_cast<int>(x), static_cast<int>(y));
            const bool changed = !before || difference(pixel, before->at(static_cast<int>(x),
                                                                         static_cast<int>(y))) > 6;
            const auto holds = [&](const Rect& box) { return box.contains({x, y}); };
            if (changed && std::ranges::none_of(leftOut, holds)) {
                pixels.push_back(pixel);
            }
        }
    }
    return pixels;
}

// The colour that most of the pixels have.
Pixel commonest(const std::vector<Pixel>& pixels) {
    std::map<std::array<uint8_t, 4>, int> counts;
    for (const Pixel& pixel : pixels) {
        ++counts[{pixel.red, pixel.green, pixel.blue, pixel.alpha}];
    }
    const auto most = std::ranges::max_element(
        counts, [](const auto& one, const auto& other) { return one.second < other.second; });
    if (most == counts.end()) {
        return {};
    }
    const auto [red, green, blue, alpha] = most->first;
    return {red, green, blue, alpha};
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

using PouringOnEveryScreen = OnEveryScreen;
RUN_ON_EVERY_SCREEN(PouringOnEveryScreen);

// The tipped jug shows its smoothie in the colour that it had upright, as long as any is left.
TEST_P(PouringOnEveryScreen, TheSmoothieInTheTippedJugKeepsItsColour) {
    for (int flavour = 1; flavour <= 6; ++flavour) {
        SCOPED_TRACE(flavour);
        player.open("Smoothie_Level2", flavour);
        player.waitForInput();
        const Pixel smoothie =
            commonest(pixelsIn(player.screenshot(), player.find("smoothie1_flavour").box));
        const std::string stream = numbered("smoothie", flavour, "_ani");
        player.followHint();
        const double dropped = player.time();
        // While more of the smoothie is left than of the foam on it.
        std::vector<Image> pouring;
        for (const double after : {1.0, 1.5, 2.0}) {
            player.wait(dropped + after - player.time());
            pouring.push_back(player.screenshot());
        }
        const std::vector<Rect> notInJug{player.find(stream).box,
                                         player.find("smoothie2_glass_back").box};
        player.wait(dropped + 3.3 - player.time());
        ASSERT_FALSE(player.sees(stream)) << "the stream has stopped, and the jug is still tipped";
        const Image emptied = player.screenshot();
        const Rect jug = player.find(kJug).box;
        for (const Image& shot : pouring) {
            const Pixel inJug = commonest(pixelsIn(shot, jug, &emptied, notInJug));
            EXPECT_LE(difference(inJug, smoothie), 4) << "blended with the jug";
        }
    }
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
