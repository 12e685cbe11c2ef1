/*
 * Draws sprites, liquids, particles, skeletons and text, and checks the pixels that come out. The
 * tests on the screen add nodes to the fixture's scene, change them or let time pass through the
 * player, then read single pixels or a whole screenshot, which shows a change without a wait in
 * between. The squares are 20 by 20, placed by their centre, and y grows upwards, so expected
 * pixels follow from positions by adding or taking away 10. Liquids adds measures of a whole
 * screenshot for amounts that single pixels cannot show.
 */
#include "engine/Arguments.h"
#include "engine/Files.h"
#include "engine/Particles.h"
#include "engine/RenderTarget.h"
#include "engine/Skeleton.h"
#include "support/Stage.h"

namespace mirabun {
namespace {

using Drawing = Stage;
using testing::ElementsAre;

// At z -1 the child lies beneath its own parent, at 0 above it. The later red square covers both,
// since a child is ordered within its parent, until a global z takes it out of that order.
TEST_F(Drawing, OrderGoesByZThenByAddingAndGlobalZComesLast) {
    Sprite* parent = addSquare(scene.get(), "red", {50, 50});
    Sprite* child = addSquare(parent, "green", parent->centre(), -1);
    EXPECT_EQ(player.pixelAt({50, 50}), kRed);
    child->setZ(0);
    EXPECT_EQ(player.pixelAt({50, 50}), kGreen);
    addSquare(scene.get(), "red", {50, 50});
    EXPECT_EQ(player.pixelAt({50, 50}), kRed);
    child->setGlobalZ(1);
    EXPECT_EQ(player.pixelAt({50, 50}), kGreen);
}

// The child is 30 to the right of the parent's centre, {10, 10} in the parent's space. The scale
// makes that 60 and the clockwise turn points it down, so it lands at {100, 100 - 60}.
TEST_F(Drawing, ChildrenTakeTurnScaleAndVisibilityButNotOpacity) {
    Sprite* parent = addSquare(scene.get(), "red", {100, 100});
    parent->setRotation(90);
    parent->setScale({2, 1});
    parent->setOpacity(0);
    const Sprite* child = addSquare(parent, "green", {40, 10});
    EXPECT_THAT(child->worldBox().centre(), IsNear(100, 40));
    EXPECT_THAT(parent->boundingBox().high(), IsNear(110, 120));
    EXPECT_EQ(player.pixelAt({100, 40}), kGreen);
    EXPECT_EQ(player.pixelAt({100, 100}), kNight);

    parent->setVisible(false);
    EXPECT_EQ(player.pixelAt({100, 40}), kNight);
    EXPECT_TRUE(child->isAt({100, 40}));
}

TEST_F(Drawing, APictureWithAClearMarginKeepsItsPlaceAndATextureIsStretched) {
    Image corner{40, 40, std::vector<Pixel>(40 * 40)};
    // Rows run from the bottom up, so these are x 36 to 39 of the top row, y 39. Centred on {20,
    // 20}, the picture lies one to one on the screen.
    std::fill_n(corner.pixels.end() - 4, 4, kRed);
    corner.save(assets.path() / "corner.png");
    Sprite* sprite = addSprite(scene.get(), "corner.png", {20, 20});
    EXPECT_EQ(player.pixelAt({37, 39}), kRed);
    EXPECT_EQ(player.pixelAt({37, 38}), kNight);

    // A texture fills the size that the sprite already has, 40 by 40, and so reaches {39, 39}. A
    // picture brings its own size, 20 by 20, and then the sprite ends at 30.
    sprite->setTexture(textures().get("green.png"));
    EXPECT_EQ(player.pixelAt({39, 39}), kGreen);
    sprite->setPicture("green.png");
    EXPECT_EQ(player.pixelAt({39, 39}), kNight);
}

TEST_F(Drawing, APartOfAPictureIsCutFromTheBottomLeftAndWithinItsEdges) {
    // Three by two, with the red pixel at the top right.
    const Image picture{3, 2, {kNight, kNight, kNight, kGreen, kGreen, kRed}};
    const Image inside = picture.part(1, 1, 2, 1);
    EXPECT_EQ(inside.width, 2);
    EXPECT_THAT(inside.pixels, ElementsAre(kGreen, kRed));
    // This asks for columns -1 to 1 and rows 1 to 5, of which columns 0 and 1 of row 1 exist. The
    // part shrinks to those and is not padded.
    const Image overhanging = picture.part(-1, 1, 3, 5);
    EXPECT_EQ(overhanging.width, 2);
    EXPECT_THAT(overhanging.pixels, ElementsAre(kGreen, kGreen));
    EXPECT_TRUE(picture.part(3, 0, 2, 2).pixels.empty());
}

TEST_F(Drawing, AProgressBarEmptiesFromTheBottom) {
    auto* bar = scene->add<ProgressBar>(0, "red.png");
    bar->setPosition({10, 10});
    bar->run(progressTo(1, 0));
    player.wait(0.5);
    EXPECT_EQ(player.pixelAt({10, 11}), kRed);
    EXPECT_EQ(player.pixelAt({10, 9}), kNight);
}

// The vessel stands on 40 and is 20 high. Half full, its surface is at 10 and the foam reaches
// from 6 to 10, so 5 is red and 7 green. At a tenth the surface is at 2, lower than the foam is
// thick, and foam is all that shows.
TEST_F(Drawing, ALiquidKeepsABandOfItsFoamAlongItsSurfaceToTheLast) {
    auto* liquid = scene->add<Liquid>(0, "red.png");
    liquid->setPosition({50, 50});
    liquid->setFoam("green.png", 4);
    // The colours at heights of 1, 5, 7 and 17 in the vessel.
    const std::vector<std::pair<double, std::array<Pixel, 4>>> cases{
        {1, {kRed, kRed, kRed, kGreen}},
        {0.5, {kRed, kRed, kGreen, kNight}},
        {0.1, {kGreen, kNight, kNight, kNight}},
        {0, {kNight, kNight, kNight, kNight}}};
    for (const auto& [share, colours] : cases) {
        SCOPED_TRACE(share);
        liquid->setHeld(share);
        const Image shot = player.screenshot();
        EXPECT_THAT(
            (std::array{shot.at(50, 41), shot.at(50, 45), shot.at(50, 47), shot.at(50, 57)}),
            testing::ElementsAreArray(colours));
    }
}

class Liquids : public Stage {
protected:
    // The red pixels of the screen.
    long redPixels() {
        const Image shot = player.screenshot();
        return std::ranges::count(shot.pixels, kRed);
    }

    // How much red the screen shows, as pixels of it: its smooth edges count in part.
    static double redIn(const Image& shot) {
        double red = 0;
        for (const Pixel& pixel : shot.pixels) {
            red += pixel.red / 255.0;
        }
        return red;
    }

    // Above the highest row in which anything shows.
    static int topOf(const Image& shot) {
        int top = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                top = shot.at(x, y) == kNight ? top : y + 1;
            }
        }
        return top;
    }

    // A vessel whose inside is a wedge, as a liquid lies in a tipped one: a row from the bottom
    // is as wide as it is high.
    Liquid* addWedge() {
        constexpr int kSide = 40;
        Image wedge{kSide, kSide, std::vector(kSide * kSide, Pixel{})};
        for (int y = 0; y < kSide; ++y) {
            // Row y gets y + 1 red pixels, 820 in all. This tells amount from height: the lower 20
            // rows hold 210 pixels, about a quarter and not half.
            std::fill_n(wedge.row(y), y + 1, kRed);
        }
        wedge.save(assets.path() / "wedge.png");
        auto* liquid = scene->add<Liquid>(0, "wedge.png");
        liquid->setPosition({100, 100});
        return liquid;
    }
};

TEST_F(Liquids, DrainWhatTheyHoldAtAnEvenPace) {
    Liquid* liquid = addWedge();
    const auto full = static_cast<double>(redPixels());
    // The amount has to fall evenly, not the surface. With an evenly falling surface 30 rows would
    // be left after the first wait, 465 of 820 pixels or 0.57 instead of 0.75.
    liquid->run(drainTo(1, 0));
    for (const double share : {0.75, 0.5, 0.25, 0.0}) {
        player.wait(0.25);
        EXPECT_NEAR(static_cast<double>(redPixels()) / full, share, 0.03);
    }
}

// Of the vessel full, what shows is all that lies below a level line, and it is as much at every
// turn.
TEST_F(Liquids, LieLevelAndKeepWhatTheyHoldAsTheirVesselTurns) {
    Liquid* liquid = addWedge();
    liquid->setScale(3);
    for (const double degrees : {0.0, 30.0, 45.0, 90.0, 160.0, -60.0}) {
        liquid->setRotation(degrees);
        // Each turn needs its own full picture to compare with, and the turn before left the
        // liquid at 0.9.
        liquid->setHeld(1);
        const Image whole = player.screenshot();
        for (const double share : {0.2, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees, " << share);
            liquid->setHeld(share);
            const Image shot = player.screenshot();
            EXPECT_NEAR(redIn(shot) / redIn(whole), share, 0.02);
            const int surface = topOf(shot);
            long astray = 0;
            for (int y = 0; y < shot.height; ++y) {
                for (int x = 0; x < shot.width; ++x) {
                    // The highest row that shows is compared with the full vessel too, so a
                    // surface that slants, or that leaves a half blended row, counts as astray.
                    astray += shot.at(x, y) != (y < surface ? whole.at(x, y) : kNight) ? 1 : 0;
                }
            }
            EXPECT_EQ(astray, 0) << "pixels that differ from the full vessel below " << surface
                                 << " or show above it";
        }
    }
}

TEST_F(Drawing, ARenderTargetCapturesAtOnceAndItsHolesAreClearEvenWhenPaintedOver) {
    Sprite* model = addSquare(scene.get(), "red", {10, 10});
    const Sprite* paint = addSquare(scene.get(), "green", {10, 20});
    RenderTarget target({40, 40});
    // The model covers x 0 to 20 now and 10 to 30 when it is erased; the paint covers x 0 to 20
    // and y 10 to 30. So {5, 5} keeps the red from before the move, {15, 15} is painted but stays
    // a hole, and {5, 35} is touched by neither.
    target.capture({model});
    model->setPosition({20, 10});
    target.erase(*model);
    target.paintOver(*paint);

    const Image saved = target.read();
    EXPECT_EQ(saved.at(5, 5), kRed);
    EXPECT_EQ(saved.at(15, 5), Pixel{});
    EXPECT_EQ(saved.at(5, 15), kGreen);
    EXPECT_EQ(saved.at(15, 15), Pixel{});
    EXPECT_EQ(saved.at(5, 35), kNight);
}

TEST_F(Drawing, AFrameDrawnInPartShowsWhatItShowsDrawnWhole) {
    // Translucent beneath opaque, on edges between pixels, moving, turning and hidden by turns.
    Image glass{20, 20, std::vector<Pixel>(400, {0, 0, 128, 128})};
    glass.save(assets.path() / "glass.png");
    Sprite* beneath = addSprite(scene.get(), "glass.png", {70.5, 60});
    beneath->setScale({4, 1.5});
    Sprite* over = addSquare(scene.get(), "green", {50.5, 60});
    // Lifting, turning and hiding recur every 5, 3 and 4 frames, so that they meet in changing
    // combinations. A turn lasts one frame and is undone in the next.
    for (int frame = 0; frame < 16; ++frame) {
        over->setPosition(over->position() + Vec2{2.25, frame % 5 == 0 ? 0.5 : 0});
        over->setRotation(frame % 3 == 2 ? 10.0 * frame : 0);
        beneath->setVisible(frame % 4 != 1);
        const Image shown = player.screenshot();
        EXPECT_TRUE(shown.pixels == engine().drawWhole().pixels) << "frame " << frame;
    }
}

TEST_F(Drawing, PurgingKeepsOnlyTexturesInUse) {
    const std::weak_ptr<Texture> unused = textures().get("green.png");
    const Sprite* used = addSquare(scene.get(), "red", {});
    textures().purgeUnused();
    EXPECT_TRUE(unused.expired());
    // The store must still hand out the very texture that the sprite holds, not a second one
    // loaded under the same name.
    EXPECT_EQ(textures().get("red.png"), used->texture());
}

// A duration of -1 makes a stream without end, 0 a single burst. At speed 100 and life 1 a
// particle gets 100 away, and half its size adds 10 to its reach.
std::string particleFile(const std::string& duration) {
    return "<plist><dict><key>texture</key><string>red.png</string><key>count</key><real>30</real>"
           "<key>life</key><real>1</real><key>speed</key><real>100</real>"
           "<key>startSize</key><real>20</real><key>endSize</key><real>20</real>"
           "<key>duration</key><real>" +
           duration + "</real></dict></plist>";
}

TEST_F(Drawing, AStreamRunsWhileHiddenInItsEmittersSpace) {
    addAsset("stream.plist", particleFile("-1"));
    Particles* stream = addParticles(scene.get(), "stream.plist", {20, 20});
    stream->setVisible(false);
    player.wait(5);
    EXPECT_EQ(player.pixelAt({100, 20}), kNight);

    // No time passes from here to the pixels, so what flowed while hidden must be there already
    // and turn with the emitter at once. Pointing up, the stream covers {20, 100}, but {20, 140}
    // is 120 away, beyond its reach of 110.
    stream->setVisible(true);
    stream->setRotation(-90);
    stream->setPicture("green.png");
    EXPECT_EQ(player.pixelAt({20, 100}), kGreen);
    EXPECT_EQ(player.pixelAt({20, 140}), kNight);
}

TEST_F(Drawing, ABurstEndsAndLeavesNothing) {
    addAsset("burst.plist", particleFile("0"));
    addParticles(scene.get(), "burst.plist", {20, 20});
    player.wait(0.5);
    EXPECT_EQ(player.pixelAt({70, 20}), kRed);
    player.wait(0.6);
    EXPECT_THAT(scene->children(), testing::IsEmpty());
}

TEST_F(Drawing, ASkeletonMovesChildBonesAndSwitchesPictures) {
    addAsset("arm.atlas", "red.png\nhand 0 0 20 20 10 10\n");
    addAsset("arm.json", R"({
        "bones": [{"name": "shoulder", "x": 100, "y": 100},
                  {"name": "wrist", "parent": "shoulder", "y": 60}],
        "slots": [{"name": "hand", "bone": "wrist", "picture": "hand"}],
        "animations": {"wave": {"bones": {"shoulder": {"rotation": [[0, 0], [2, 180]]}},
                                "slots": {"hand": [[0, "hand"], [3, ""]]}}}})");
    scene->add<Skeleton>(0, "arm.json", "arm.atlas", "wave");
    // The shoulder turns 90 degrees a second and carries the wrist, 60 away, from above to the
    // right to below. The waits are slightly over a second, so that the looks at 2.04 and 3.06
    // seconds come after the keys at 2 and 3.
    for (const Vec2 hand : {Vec2{100, 160}, Vec2{160, 100}, Vec2{100, 40}}) {
        EXPECT_EQ(player.pixelAt(hand), kRed);
        player.wait(1.02);
    }
    EXPECT_EQ(player.pixelAt({100, 40}), kNight);
}

TEST_F(Drawing, ABrokenAssetIsReportedOnceAndIsNothing) {
    for (const char* name : {"bad.png", "bad.plist", "bad.json", "bad.mp3"}) {
        addAsset(name, "{<broken");
    }
    // The second round asks for the same assets again, yet the list below names each once, in the
    // order of the first failures.
    for (int twice = 0; twice < 2; ++twice) {
        addSprite(scene.get(), "bad.png", {100, 100});
        addParticles(scene.get(), "bad.plist", {100, 100});
        scene->add<Skeleton>(0, "bad.json", "none.atlas", "wave");
        scene->add<Label>(0, "text", "none.ttf", 18, kBlack, Size{100, 30});
        audio().playEffect("bad.mp3");
        player.wait(0.1);
    }
    EXPECT_EQ(player.pixelAt({100, 100}), kNight);
    EXPECT_THAT(player.named("missing"), ElementsAre("bad.png", "bad.plist", "none.atlas",
                                                     "bad.json", "none.ttf", "bad.mp3"));
}

TEST_F(Drawing, TextIsDrawnWithinItsBoxHoweverItsLettersAreStackedOrStrungOut) {
    constexpr char kFont[] = "Arial_Rounded_MT_Bold.ttf";
    addAsset(kFont, readFile(programFolder() / "assets" / kFont, 1 << 24).value());
    const auto repeated = [](std::string_view start, std::string_view part, int times) {
        std::string text(start);
        for (int i = 0; i < times; ++i) {
            text += part;
        }
        return text;
    };
    const Rect box = Rect::between({40, 80}, {160, 120});
    const std::pair<const char*, std::string> texts[] = {
        {"accents above", repeated("e", "\u0301", 80)},
        {"accents below", repeated("e", "\u0323", 80)},
        {"strokes through", repeated("e", "\u0336", 80)},
        {"a long line", repeated("", "W", 200)},
    };
    for (const auto& [what, text] : texts) {
        SCOPED_TRACE(what);
        Label* label = scene->add<Label>(0, text, kFont, 18, Color{}, Size(box.width, box.height));
        label->setAnchor({0, 0.5});
        label->setPosition({box.x, box.centre().y});
        const Image shot = player.screenshot();
        label->removeFromParent();
        int inside = 0;
        int outside = 0;
        // A pixel belongs to the box by its centre, hence the added halves. Counting inside as
        // well catches a label that draws nothing, which would pass the check for outside.
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const bool lit = shot.at(x, y) != kNight;
                (box.contains({x + 0.5, y + 0.5}) ? inside : outside) += lit;
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
}  // namespace mirabun
