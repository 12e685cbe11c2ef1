// The template's rules, played on the salad.

#include <random>

#include "engine/Files.h"
#include "engine/Pieces.h"
#include "shell/BuildSettings.h"
#include "support/Playthrough.h"
#include "support/Tampering.h"

namespace mirabun {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;

class Template : public testing::Test {
protected:
    void start(const std::string& sceneClass) {
        player.open(sceneClass);
        player.waitForInput();
    }

    void reach(const std::string& picture) {
        player.followHintsUntil([&] { return player.input() && player.sees(picture); });
    }

    // A finger goes to and fro on the spot, once a frame.
    void stirFor(double seconds, Vec2 point) {
        for (const double end = player.time() + seconds; player.time() < end;) {
            player.move(point);
        }
    }

    Player player;
};

TEST_F(Template, TheOpeningBoardComesBeforeTheFirstStepWhateverElseSignals) {
    player.open("Salad_Level1");
    player.wait(1.5);
    EXPECT_EQ(player.centreOf("nutrition_salad"), (Vec2{384, 512}));
    game.RingIndex = PopupSignal::Closed;
    player.back();
    player.wait(2.5);
    EXPECT_FALSE(player.sees("S_screen1_pan") || player.sees("Alert_Exit"));
    player.wait(1.2);
    EXPECT_TRUE(player.input());

    player.followHint();
    game.RingIndex = PopupSignal::Closed;
    player.wait(0.5);
    EXPECT_FALSE(player.input()) << "while the knob turns";
}

TEST_F(Template, TheLeaveDialogRatesStaysOrLeaves) {
    start("Salad_Level1");
    player.back();
    player.snap();
    player.tapOn("BT_Rateus");
    EXPECT_EQ(storeLinks(player), Names{buildSettings.appStoreLink});
    player.tapOn("BT_Close");
    player.wait(2);
    EXPECT_TRUE(player.input());
    EXPECT_THAT(player.prompts(), IsEmpty()) << "no further step has begun";

    player.back();
    player.tapOn("BT_No_now");
    player.waitForScene("LevelSelect");
    player.wait(1);
    EXPECT_FALSE(player.input()) << "the dialog's end does not cut the scroll hint short";
}

TEST_F(Template, APopupSendsAHeldToolBackAndItsTimerDoesNotOpenInput) {
    start("Salad_Level3");
    const Vec2 rest = player.centreOf("S_screen1_plate");
    const std::pair<Callback, Callback> covers[] = {
        {[&] { player.back(); }, [&] { player.tapOn("BT_Close"); }},
        {[&] { player.tapOn("nutrition_board_icon", 1); }, [] {}},
    };
    for (const auto& [open, close] : covers) {
        player.grab();
        player.move({150, 700});
        open();
        player.up({150, 700});
        player.wait(2);
        EXPECT_EQ(player.centreOf("S_screen1_plate"), rest);
        EXPECT_FALSE(player.input());
        player.back();
        EXPECT_EQ(player.seen("black_screen").size(), 1);
        close();
        player.wait(1.5);
        EXPECT_TRUE(player.input());
    }
}

TEST_F(Template, AClosingPopupLeavesInputAsTheStepWantsIt) {
    start("Salad_Level3");
    player.grab();
    player.move({150, 700});
    player.back();
    player.tapOn("BT_Close");
    player.wait(0.3);
    EXPECT_FALSE(player.sees("Alert_Exit"));
    EXPECT_FALSE(player.input());
    EXPECT_NE(player.find("S_screen1_plate").tag, 10) << "a tool on its way back cannot be taken";
    player.waitForInput();
    expectToolCanBeTriedAgain(player);
}

TEST_F(Template, AToolCaughtWhileItMovesStaysUnderTheFinger) {
    start("Smoothie2");
    reach("PR_screen2_spoon");
    player.up(player.grab());
    // The spoon is offered again while it still rises from its dip.
    player.grab();
    player.move({600, 300});
    player.wait(0.5);
    EXPECT_EQ(player.centreOf("PR_screen2_spoon"), (Vec2{600, 300}));
}

TEST_F(Template, OnlyTheFingerThatTookAToolMovesIt) {
    start("Salad_Level3");
    reach("salt_1");
    player.grab();
    player.move({650, 300});
    player.down({650, 320}, 1);
    player.move({384, 365}, 1);
    EXPECT_EQ(player.centreOf("salt_2"), (Vec2{650, 300}));
    player.move({660, 310});
    EXPECT_EQ(player.centreOf("salt_2"), (Vec2{660, 310}));
    player.up({384, 365}, 1);
    player.waitForInput();
    EXPECT_TRUE(player.sees("salt_1")) << "the end of any touch sends it back";
}

TEST_F(Template, AToolIsTakenOnItsThingAsThatIsDrawn) {
    const struct {
        const char* scene;
        Vec2 point;
        bool taken;
        const char* where;
    } cases[] = {
        {"Paneer_Roll1", {384, 150}, true, "the bowl's near rim"},
        {"Paneer_Roll1", {180, 160}, false, "bare table in the corner of the bowl's box"},
        {"Smoothie1", {230, 330}, true, "the foot of the jug"},
        {"Smoothie_Level2", {110, 430}, true, "the handle of the glass"},
        {"Banana", {300, 260}, true, "the blade across the fruit, the finger below it"},
        {"Banana", {300, 100}, false, "the blade short of the fruit"},
    };
    for (const auto& each : cases) {
        start(each.scene);
        player.grab();
        player.move(each.point);
        EXPECT_EQ(!player.input(), each.taken) << each.where;
        player.up(each.point);
    }
}

TEST_F(Template, NoTimerOpensInputOnceNextIsPressed) {
    game.isDebug = true;
    for (const bool holdsTool : {false, true}) {
        SCOPED_TRACE(holdsTool ? "a tool is held" : "nothing is held");
        start("Salad_Level3");
        if (holdsTool) {
            player.grab();
        }
        player.tapOn("BT_Level_Next", 1);
        while (player.scene() == "Salad_Level3") {
            ASSERT_FALSE(player.input());
            player.back();
        }
        EXPECT_EQ(player.scene(), "Salad_Level4");
    }
}

TEST_F(Template, TheShakerShowsItsPosesAndSoundsWhileItSeasons) {
    start("Salad_Level3");
    reach("salt_1");
    const Vec2 hold = player.grab();
    EXPECT_TRUE(player.sees("salt_2"));
    player.up(hold);
    player.waitForInput();
    EXPECT_TRUE(player.sees("salt_1"));

    player.grab();
    player.move({380, 595});
    player.wait(1.5);
    EXPECT_EQ(player.find("salt_3").rotation, -120);
    EXPECT_THAT(player.loops(), IsEmpty());
    player.wait(1.3);
    EXPECT_EQ(player.loops(), Names{"add_powder.mp3"});
    EXPECT_EQ(player.find("S_screen3_bowl_salt").opacity, 255);
    player.wait(0.3);
    EXPECT_THAT(player.loops(), IsEmpty());
}

TEST_F(Template, StirringIsPacedAndKeepsItsCountWhenInterrupted) {
    start("Salad_Level3");
    reach("sw1_spon");
    player.grab();
    player.move({400, 500});
    stirFor(2, {700, 100});
    EXPECT_EQ(player.centreOf("sw1_spon1"), (Vec2{400, 500})) << "it stays in the bowl";
    EXPECT_TRUE(player.sees("S_screen3_bowl2"));
    EXPECT_EQ(player.timesHeard("stir_1.mp3"), 1);

    player.forgetEvents();
    player.back();
    EXPECT_EQ(player.named("stop").size(), 1);
    player.tapOn("BT_Close");
    player.grab();
    stirFor(2.7, {400, 500});
    EXPECT_TRUE(player.input());
    stirFor(0.3, {400, 500});
    EXPECT_FALSE(player.input());
    player.waitForInput();
    EXPECT_TRUE(player.sees("BT_Level_Next"));
}

TEST_F(Template, BitesShowTheEmptyBowlAndTheSeventhBringsTheCamera) {
    start("Salad_Level4");
    const Vec2 food{384, 440};
    const Pixel uneaten = player.pixelAt(food);
    const Image bowl = Image::load(engine().assetPath("S_screen3_bowl_back.png")).value();
    const Vec2 inBowl = food - player.find("S_screen3_bowl_back").box.low();
    player.tap({30, 700});
    for (int bite = 1; bite <= 8; ++bite) {
        player.tap(food);
        player.wait(2);
        EXPECT_EQ(player.sees("BT_Camera"), bite >= 7);
    }
    EXPECT_EQ(player.timesHeard("eat_sound_effect.mp3"), 8);
    EXPECT_EQ(player.timesHeard("particle.mp3"), 1);
    EXPECT_EQ(player.pixelAt(food), bowl.at(inBowl.x, inBowl.y));
    EXPECT_GT(difference(player.pixelAt(food), uneaten), 40);
    EXPECT_LT(difference(savedPhoto().at(food.x, food.y), uneaten), 40);
}

struct Served {
    const char* scene;
    const char* dish;
    const char* food;
};

void PrintTo(const Served& served, std::ostream* out) {
    *out << served.scene;
}

const Served kEatenDishes[] = {
    {"Fruit_Bowl3", "FB_screen3_bowl_back.png", "FB_screen3_bowl_fruit_1.png"},
    {"Paneer_Roll4", "PR_screen4_plate.png", "PR_screen4_plate_paneer_roll.png"},
    {"Salad_Level4", "S_screen3_bowl_back.png", "S_screen3_bowl_salad.png"},
    {"Sandwich_Level3", "sw3_plate.png", "sw3_bread.png"},
};

// The share of the food's picture that is drawn at a point of the screen or next to it, from 0
// to 255.
int foodAt(const Image& food, const NodeInfo& node, Vec2 point) {
    const Vec2 inPicture =
        (point - node.box.low()) * Vec2{food.width / node.box.width, food.height / node.box.height};
    int most = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = std::clamp(static_cast<int>(inPicture.x) + dx, 0, food.width - 1);
            const int y = std::clamp(static_cast<int>(inPicture.y) + dy, 0, food.height - 1);
            most = std::max<int>(most, food.at(x, y).alpha);
        }
    }
    return most;
}

TEST(Eating, BitesTakeOnlyTheFoodAndLeaveTheDishWhole) {
    // Over the food and its edges, and over the rim, as parts of the dish's box.
    const Vec2 bites[] = {{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.55}, {0.5, 0.85},
                          {0.5, 0.2}, {0.1, 0.4}, {0.9, 0.35}, {0.3, 0.75}};
    for (const Size size : {Size{768, 1024}, Size{1080, 2340}}) {
        for (const Served& served : kEatenDishes) {
            SCOPED_TRACE(testing::Message() << served.scene << " on " << size.width);
            Player player({.size = size});
            player.open(served.scene);
            player.waitForInput();
            const NodeInfo dish = player.find(served.dish);
            const Image food = Image::load(engine().assetPath(served.food)).value();
            const Image before = player.screenshot();
            for (const Vec2 bite : bites) {
                player.tap(dish.box.low() + bite * Vec2{dish.box.width, dish.box.height});
            }
            player.wait(3);
            const Image after = player.screenshot();

            int dishChanged = 0;
            int foodEaten = 0;
            for (int y = static_cast<int>(dish.box.y); y < dish.box.high().y; ++y) {
                for (int x = static_cast<int>(dish.box.x); x < dish.box.high().x; ++x) {
                    const bool changed = difference(before.at(x, y), after.at(x, y)) > 24;
                    const int drawn = foodAt(food, dish, {x + 0.5, y + 0.5});
                    dishChanged += changed && drawn == 0;
                    foodEaten += changed && drawn == 255;
                }
            }
            EXPECT_EQ(dishChanged, 0) << "pixels of the dish around the food";
            EXPECT_GT(foodEaten, 10000);
        }
    }
}

// The least opacity of food that a child sees on a dish, and of what it sees as the food itself and
// not its shadow or soft edge.
constexpr uint8_t kFoodShows = 16;
constexpr uint8_t kFoodSolid = 128;
// In square design units: a part that a bite cuts off and is no larger is an island in the hole.
constexpr double kBiteArea = 10000;
// In design units: how far the soft edge of food reaches beyond where it is solid, the least depth
// of the soft rim that a bite leaves along its cut, and along all the cuts of a meal, and of the
// faintest edge beyond that rim. A rim cut short to a pixel is as deep as a whole one on a small
// screen, but on a large one the meal's is a fifth shallower.
constexpr double kSoftEdge = 2;
constexpr double kLeastRim = 0.5;
constexpr double kLeastMealRim = 0.8;
constexpr double kLeastFringe = 0.1;

// The piece of each pixel of a box of a still picture, from its bottom row, or -1 where it is less
// opaque than given.
std::vector<int> piecesIn(const Image& still, const Rect& dish, uint8_t leastAlpha) {
    const PixelBox box = PixelBox::around(dish);
    const int width = box.right - box.left;
    const Runs runs =
        runsOfOpaque(still.part(box.left, box.bottom, width, box.top - box.bottom), leastAlpha);
    const Pieces pieces = findPieces(runs);
    std::vector<int> pieceAt(static_cast<size_t>(box.area()), -1);
    for (size_t y = 0; y < runs.size(); ++y) {
        for (size_t at = 0; at < runs[y].size(); ++at) {
            const auto row = pieceAt.begin() + static_cast<long>(y) * width;
            std::fill(row + runs[y][at].left, row + runs[y][at].right, pieces.of[y][at]);
        }
    }
    return pieceAt;
}

// How far each pixel of a box of a still picture lies from solid food, in steps to any of its eight
// neighbours, from its bottom row; -1 where there is no solid food.
std::vector<int> distancesFromFood(const Image& still, const Rect& dish) {
    const PixelBox box = PixelBox::around(dish);
    const int width = box.right - box.left;
    const int height = box.top - box.bottom;
    std::vector<int> distances = piecesIn(still, dish, kFoodSolid);
    std::vector<int> reached;
    for (int pixel = 0; pixel < std::ssize(distances); ++pixel) {
        distances[pixel] = distances[pixel] >= 0 ? 0 : -1;
        if (distances[pixel] == 0) {
            reached.push_back(pixel);
        }
    }
    for (size_t next = 0; next < reached.size(); ++next) {
        const int x = reached[next] % width;
        const int y = reached[next] / width;
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
            for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                if (int& distance = distances[static_cast<size_t>(ny) * width + nx]; distance < 0) {
                    distance = distances[reached[next]] + 1;
                    reached.push_back(ny * width + nx);
                }
            }
        }
    }
    return distances;
}

// The first pixel of a box of a still picture that shows food farther from solid food than the
// untouched dish had it, and than a soft edge reaches: a shadow or an edge left standing apart.
std::optional<Vec2> edgeApart(const Image& still, const Rect& dish,
                              const std::vector<int>& untouched, double unit) {
    const PixelBox box = PixelBox::around(dish);
    const int width = box.right - box.left;
    const int softEdge = static_cast<int>(std::ceil(kSoftEdge * unit));
    const std::vector<int> now = distancesFromFood(still, dish);
    for (size_t pixel = 0; pixel < now.size(); ++pixel) {
        const int x = box.left + static_cast<int>(pixel) % width;
        const int y = box.bottom + static_cast<int>(pixel) / width;
        const bool beyond = now[pixel] < 0 || now[pixel] > std::max(untouched[pixel], softEdge);
        if (still.at(x, y).alpha >= kFoodShows && beyond) {
            return Vec2{static_cast<double>(x), static_cast<double>(y)};
        }
    }
    return std::nullopt;
}

// The cut that a bite made through solid food, in a box of the still pictures before and after it:
// how long it is, as the pixels that still show next to solid food that the bite took, its soft
// rim, as the pixels of solid food that the bite left faint, and its fringe, as those that it left
// fainter than shows. A hard cut has neither.
struct Cut {
    long length = 0;
    long rim = 0;
    long fringe = 0;
};

Cut cutBy(const Image& before, const Image& after, const Rect& dish) {
    const PixelBox box = PixelBox::around(dish);
    const auto taken = [&](int x, int y) {
        return before.at(x, y).alpha >= kFoodSolid && after.at(x, y).alpha < kFoodShows;
    };
    Cut cut;
    for (int y = std::max(box.bottom, 1); y < std::min(box.top, after.height - 1); ++y) {
        for (int x = std::max(box.left, 1); x < std::min(box.right, after.width - 1); ++x) {
            const uint8_t alpha = after.at(x, y).alpha;
            const bool wasSolid = before.at(x, y).alpha >= kFoodSolid;
            cut.fringe += wasSolid && alpha > 0 && alpha < kFoodShows;
            if (alpha >= kFoodShows) {
                cut.rim += wasSolid && alpha < kFoodSolid;
                cut.length +=
                    taken(x - 1, y) || taken(x + 1, y) || taken(x, y - 1) || taken(x, y + 1);
            }
        }
    }
    return cut;
}

// How many pieces of the food now lie apart from the largest part of the piece that they were of
// before and are no larger than a bite, in pixels: islands left in a bitten hole.
int islandsCutOff(const std::vector<int>& before, const std::vector<int>& now, double bitePixels) {
    // Of each piece now, the piece before at its first pixel, -1 for none, and its size.
    std::vector<std::optional<int>> pieceBefore(std::ranges::max(now) + 1);
    std::vector<long> sizes(pieceBefore.size());
    for (size_t pixel = 0; pixel < now.size(); ++pixel) {
        if (now[pixel] >= 0 && !pieceBefore[now[pixel]]) {
            pieceBefore[now[pixel]] = before[pixel];
        }
        if (now[pixel] >= 0) {
            ++sizes[now[pixel]];
        }
    }
    std::map<int, long> largestOf;
    for (size_t piece = 0; piece < pieceBefore.size(); ++piece) {
        long& largest = largestOf[pieceBefore[piece].value()];
        largest = std::max(largest, sizes[piece]);
    }
    int islands = 0;
    std::map<int, bool> largestSeen;
    for (size_t piece = 0; piece < pieceBefore.size(); ++piece) {
        const int was = pieceBefore[piece].value();
        const bool isLargest =
            was >= 0 && sizes[piece] == largestOf[was] && !std::exchange(largestSeen[was], true);
        islands += !isLargest && static_cast<double>(sizes[piece]) <= bitePixels;
    }
    return islands;
}

// Bites all over a box, closer together than two bites are wide, yet so far apart that every four
// of them leave a sliver between them. In rows from the bottom left, or in the order of a child who
// bites here and there, and never quite where it meant to.
std::vector<Vec2> bitesAllOver(const Rect& box, double unit, bool hereAndThere) {
    const double apart = 90 * unit;
    std::vector<Vec2> bites;
    for (double y = box.y + apart / 2; y < box.high().y; y += apart) {
        for (double x = box.x + apart / 2; x < box.high().x; x += apart) {
            bites.push_back({x, y});
        }
    }
    if (hereAndThere) {
        std::mt19937 chance(7);
        for (size_t left = bites.size(); left > 1; --left) {
            std::swap(bites[left - 1], bites[chance() % left]);
        }
        for (Vec2& bite : bites) {
            bite = bite + Vec2{static_cast<double>(chance() % 21) - 10,
                               static_cast<double>(chance() % 21) - 10} *
                              unit;
        }
    }
    return bites;
}

class AnEatenDish : public testing::TestWithParam<Served> {};
INSTANTIATE_TEST_SUITE_P(, AnEatenDish, testing::ValuesIn(kEatenDishes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(AnEatenDish, CutsASoftRimAndKeepsNoPieceOrEdgeOfFoodApartAndTheLastBiteLeavesNothing) {
    for (const Size size : {Size{720, 1600}, Size{768, 1024}, Size{1080, 2340}, Size{1536, 2048}}) {
        const double unit = std::min(size.width / 768, size.height / 1024);
        for (const bool hereAndThere : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height
                                            << (hereAndThere ? ", here and there" : ""));
            Player player({.size = size});
            player.open(GetParam().scene);
            player.waitForInput();
            const Rect dish = player.find(GetParam().dish).box;
            std::map<uint8_t, std::vector<int>> beforeTheBite;
            for (const uint8_t alpha : {kFoodShows, kFoodSolid}) {
                beforeTheBite[alpha] = piecesIn(player.stills().at(0), dish, alpha);
            }
            const std::vector<int> untouched = distancesFromFood(player.stills().at(0), dish);
            Image lastLeft = player.stills().at(0);
            Cut meal;
            for (const Vec2 bite : bitesAllOver(dish, unit, hereAndThere)) {
                player.tap(bite);
                Image left = player.stills().at(0);
                // What is left fades out along the cut and does not end hard.
                const Cut cut = cutBy(lastLeft, left, dish);
                meal.length += cut.length;
                meal.rim += cut.rim;
                ASSERT_GE(static_cast<double>(cut.rim), cut.length * kLeastRim * unit)
                    << "after the bite at " << bite.x << ", " << bite.y << ", a cut of "
                    << cut.length << " pixels with a soft rim of " << cut.rim;
                ASSERT_GE(static_cast<double>(cut.fringe), cut.length * kLeastFringe * unit)
                    << "after the bite at " << bite.x << ", " << bite.y << ", a cut of "
                    << cut.length << " pixels with a fringe of " << cut.fringe;
                for (auto& [alpha, before] : beforeTheBite) {
                    std::vector<int> after = piecesIn(left, dish, alpha);
                    ASSERT_EQ(islandsCutOff(before, after, kBiteArea * unit * unit), 0)
                        << "after the bite at " << bite.x << ", " << bite.y << ", seen from "
                        << int{alpha};
                    before = std::move(after);
                }
                const std::optional<Vec2> apart = edgeApart(left, dish, untouched, unit);
                ASSERT_FALSE(apart)
                    << "after the bite at " << bite.x << ", " << bite.y
                    << ", a shadow or edge apart at " << apart->x << ", " << apart->y;
                lastLeft = std::move(left);
            }
            EXPECT_GE(static_cast<double>(meal.rim), meal.length * kLeastMealRim * unit)
                << "cuts of " << meal.length << " pixels in all with a soft rim of " << meal.rim;
            EXPECT_THAT(piecesIn(player.stills().at(0), dish, 1), Each(-1)) << "not a speck";
        }
    }
}

struct Invitation {
    const char* scene;
    Names dish;
    const char* sign;
};

// What the pictures whose names start so draw, shown or hidden.
Rect drawnBoxOf(const Player& player, const Names& pictureStarts) {
    std::optional<Rect> box;
    for (const NodeInfo& node : player.nodes()) {
        if (std::ranges::any_of(pictureStarts, [&](const auto& start) {
                return node.picture.starts_with(start);
            })) {
            box = box ? box->united(node.drawn) : node.drawn;
        }
    }
    return box.value();
}

// The girl's face, from her brow to her chin, in the box of her picture.
Rect faceOf(const NodeInfo& girl) {
    const Rect& box = girl.box;
    return {box.x + 0.28 * box.width, box.y + 0.54 * box.height, 0.44 * box.width,
            0.36 * box.height};
}

TEST(FinalSigns, ASignHidesNeitherTheDishNorTheFaceAboveIt) {
    const Invitation invitations[] = {
        {"Fruit_Bowl3", {"FB_screen3_bowl"}, "tap_to_eat"},
        {"Paneer_Roll4", {"PR_screen4_plate"}, "tap_to_eat"},
        {"Salad_Level4", {"S_screen3_bowl"}, "tap_to_eat"},
        {"Sandwich_Level3", {"sw3_"}, "tap_to_eat"},
        {"Vegetable_Soup2", {"Jq_screen4_ready_bowl"}, "tap_to_drink"},
        {"Smoothie_Level3", {"smoothie2_glass", "smoothie2_flavour", "smoothie3_"}, "tap_to_drink"},
    };
    for (const Size size : {Size{768, 1024}, Size{1080, 2340}}) {
        for (const Invitation& invitation : invitations) {
            SCOPED_TRACE(testing::Message() << invitation.scene << " on " << size.width);
            Player player({.size = size});
            player.open(invitation.scene);
            player.waitUntil([&] { return player.sees(invitation.sign); }, "the sign");
            std::vector<Rect> unhidden{drawnBoxOf(player, invitation.dish)};
            if (player.sees("girl_1")) {
                unhidden.push_back(faceOf(player.find("girl_1")));
            }
            int framesShown = 0;
            for (; player.sees(invitation.sign); ++framesShown) {
                const Rect sign = player.find(invitation.sign).drawn;
                for (const Rect& kept : unhidden) {
                    ASSERT_FALSE(sign.intersects(kept)) << "at " << player.time();
                }
                player.wait(kFrameSeconds);
            }
            EXPECT_GT(framesShown, 120);
        }
    }
}

TEST_F(Template, APhotoThatCannotBeWrittenLeavesTheOldOneWholeAndNothingElse) {
    const std::filesystem::path photo = engine().writablePath("RenderedImage.jpg");
    writeFile(photo, "old");
    {
        // Enough for the settings, too little for a photo.
        const FileSizeLimit nearlyFull(8 << 10);
        player.open("Salad_Level4");
        player.wait(kFrameSeconds);
    }
    EXPECT_EQ(readFile(photo, kMostPictureFileBytes), "old");
    EXPECT_THAT(player.named("log"), Contains("Cannot write " + photo.string()));
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(photo.parent_path())) {
        names.push_back(entry.path().filename());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("settings.json", "RenderedImage.jpg"));
}

}  // namespace
}  // namespace mirabun
