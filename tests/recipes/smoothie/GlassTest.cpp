#include "Screenshots.h"
#include "engine/Files.h"

namespace mirabun {
namespace {

using testing::IsEmpty;

constexpr const char* kJug = "smoothie1_jug_back.png";
constexpr Vec2 kOnGlass{384, 403};
// After the jug's drop over the glass, when the stream has stopped and the jug is still tipped.
constexpr double kEmptiedStillTipped = 3.3;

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

// Every smoothie is warmer than the blue jug that holds it, and lighter than the jug's outline.
constexpr int kWarmth = 6;
constexpr int kLightness = 120;
constexpr int kBlueness = 16;

bool isSmoothie(Pixel pixel) {
    return pixel.red >= pixel.blue + kWarmth && std::max(pixel.red, pixel.green) >= kLightness;
}

bool isBlue(Pixel pixel) {
    return pixel.blue >= pixel.red + kBlueness;
}

// The top of what is as warm as smoothie, and at least as deep as its band of foam, where the
// empty jug shows above it, and the colour a little below the top.
struct Top {
    int height = 0;
    Pixel colour;
};

constexpr int kFoamDepth = 8;
constexpr int kBelowTop = 2;

// What shows of the smoothie within the outline of the jug's picture: how many of its pixels there
// are, and its top in each column of the screen, but for those that the stream runs down in front
// of.
struct InJug {
    long pixels = 0;
    std::vector<Top> tops;
};

InJug smoothieIn(const Image& shot, const NodeInfo& jug, const Rect& stream) {
    const TexturePtr picture = textures().get(kJug);
    const Rect box = jug.drawn.overlap(Rect::between({}, {shot.width - 1.0, shot.height - 1.0}));
    InJug seen;
    for (auto x = static_cast<int>(box.x); x < box.high().x; ++x) {
        bool underBlue = false;
        bool runUnderBlue = false;
        int run = 0;
        std::optional<Top> top;
        for (auto y = static_cast<int>(box.high().y); y >= box.y; --y) {
            const Pixel pixel = shot.at(x, y);
            const bool inside = picture->covers(jug.toWorld.undo({x + 0.5, y + 0.5}));
            const bool warm = inside && isSmoothie(pixel);
            seen.pixels += warm ? 1 : 0;
            runUnderBlue = warm && (run > 0 ? runUnderBlue : underBlue);
            run = warm ? run + 1 : 0;
            if (run == kFoamDepth && runUnderBlue && !top) {
                const int height = y + kFoamDepth - 1;
                top = Top{height, shot.at(x, height - kBelowTop)};
            }
            underBlue = inside && isBlue(pixel);
        }
        const bool behindStream = stream.width > 0 && x >= stream.x && x <= stream.high().x;
        if (top && !behindStream) {
            seen.tops.push_back(*top);
        }
    }
    return seen;
}

// The surface is the top of the band of foam, which is of one colour: nearly all of the tops of
// that colour lie at one height, give or take a pixel or two.
constexpr int kLevelPixels = 2;
constexpr double kLevelShare = 0.9;
// Fewer columns than this are a last drop in a corner, which shows no surface to speak of.
constexpr size_t kFewestColumns = 20;

bool liesLevel(const std::vector<Top>& tops) {
    std::vector<Pixel> colours;
    std::ranges::transform(tops, std::back_inserter(colours), &Top::colour);
    const Pixel foam = commonest(colours);
    std::vector<int> heights;
    for (const Top& top : tops) {
        if (difference(top.colour, foam) <= kWarmth) {
            heights.push_back(top.height);
        }
    }
    if (heights.size() < kFewestColumns) {
        return true;
    }
    std::ranges::nth_element(heights, heights.begin() + std::ssize(heights) / 2);
    const int middle = heights[heights.size() / 2];
    const auto level = std::ranges::count_if(
        heights, [&](int height) { return std::abs(height - middle) <= kLevelPixels; });
    return static_cast<double>(level) >= kLevelShare * static_cast<double>(heights.size());
}

// Carries the jug from where the hand shows it towards the middle of the glass, a little each
// frame, until it is taken from the finger.
void carryToGlass(Player& player) {
    constexpr double kStride = 20;
    Vec2 finger = player.grab();
    const Vec2 glass = player.find("smoothie2_glass_front").drawn.centre();
    while (player.input() && finger != glass) {
        const double left = (glass - finger).length();
        finger = left <= kStride ? glass : mix(finger, glass, kStride / left);
        player.move(finger);
    }
    ASSERT_FALSE(player.input()) << "the jug is not taken over the glass";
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
        player.wait(dropped + kEmptiedStillTipped - player.time());
        ASSERT_FALSE(player.sees(stream)) << "the stream has stopped, and the jug is still tipped";
        const Image emptied = player.screenshot();
        const Rect jug = player.find(kJug).box;
        for (const Image& shot : pouring) {
            const Pixel inJug = commonest(pixelsIn(shot, jug, &emptied, notInJug));
            EXPECT_LE(difference(inJug, smoothie), 4) << "blended with the jug";
        }
    }
}

// What the jug shows in each frame from its drop over the glass to the stream's end, and once it is
// emptied, still tipped.
struct Watched {
    std::vector<InJug> frames;
    InJug emptied;
};

Watched watchThePour(Player& player, int flavour) {
    const double dropped = player.time();
    const std::string stream = numbered("smoothie", flavour, "_ani");
    const auto look = [&] {
        const Rect falling = player.sees(stream) ? player.find(stream).drawn : Rect{};
        return smoothieIn(player.screenshot(), player.find(kJug), falling);
    };
    Watched watched{{look()}, {}};
    for (bool streamed = false;
         (!streamed || player.sees(stream)) && player.time() < dropped + kEmptiedStillTipped;) {
        player.wait(kFrameSeconds);
        streamed = streamed || player.sees(stream);
        watched.frames.push_back(look());
    }
    player.wait(dropped + kEmptiedStillTipped - player.time());
    EXPECT_FALSE(player.sees(stream)) << "the stream has stopped, and the jug is still tipped";
    watched.emptied = look();
    return watched;
}

// From the first frame of the tip to the stream's end, the smoothie in the jug lies level on the
// screen, and no frame takes more of it at once than a sliver.
TEST_P(PouringOnEveryScreen, TheSmoothieInTheTippingJugLiesLevelAndPoursWithoutAJump) {
    constexpr double kMostLostInAFrame = 0.03;
    for (int flavour = 1; flavour <= 6; ++flavour) {
        SCOPED_TRACE(flavour);
        player.open("Smoothie_Level2", flavour);
        player.waitForInput();
        ASSERT_NO_FATAL_FAILURE(carryToGlass(player));
        const auto [frames, emptied] = watchThePour(player, flavour);
        // What is as warm in the emptied jug, such as its pink foot, is no smoothie.
        const auto held = static_cast<double>(frames.front().pixels - emptied.pixels);
        double mostLost = 0;
        size_t worst = 0;
        std::vector<size_t> aslant;
        for (size_t frame = 1; frame < frames.size(); ++frame) {
            const auto lost = static_cast<double>(frames[frame - 1].pixels - frames[frame].pixels);
            if (lost > mostLost) {
                mostLost = lost;
                worst = frame;
            }
            if (!liesLevel(frames[frame].tops)) {
                aslant.push_back(frame);
            }
        }
        EXPECT_LE(mostLost / held, kMostLostInAFrame)
            << "of the smoothie is lost in frame " << worst << " after the drop";
        EXPECT_THAT(aslant, IsEmpty()) << "frames after the drop whose surface is aslant";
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
