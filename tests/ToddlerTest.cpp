// MIRABUN_SEEDS sets how many toddlers try each dish.

#include "driver/Dishes.h"
#include "engine/Files.h"
#include "support/Playthrough.h"
#include "support/Toddler.h"

namespace mirabun {
namespace {

constexpr std::array<Size, 3> kScreens{{{768, 1024}, {720, 1600}, {1280, 720}}};
constexpr const char* kStars = "particle.mp3";
constexpr int kMostStarts = 8;
constexpr int kMostHints = 200;
// In screen units: how far a tool may lie from a place where the game leaves tools. A nudge is no
// stranding.
constexpr double kSamePlace = 20;
constexpr double kLongestSettling = 3;

uint32_t seedCount() {
    const char* wanted = std::getenv("MIRABUN_SEEDS");
    return wanted ? std::stoul(wanted) : kScreens.size();
}

DriverOptions optionsFor(uint32_t seed) {
    return {.size = kScreens[seed % kScreens.size()], .seed = seed};
}

bool never() {
    return false;
}

bool isChoosing(const Player& player) {
    return player.scene() == "LevelSelect" || player.scene() == "Smoothie_Selection";
}

bool isServed(const Player& player) {
    return std::ranges::count(player.nodes(), "BT_Camera.png", &NodeInfo::picture) > 0;
}

void start(Player& player, const Dish& dish) {
    player.open("LevelSelect");
    game.FruitGroup = dish.variant - 1;
    player.startRecipe(dish.recipe, dish.variant);
    player.forgetEvents();
}

// How often each sound of a step's progress was heard. A step run twice or skipped changes it.
std::map<std::string, int> tally(const Player& player) {
    std::map<std::string, int> counts;
    for (const std::string& prompt : player.prompts()) {
        ++counts[prompt];
    }
    for (const char* effect : {kStars, "knife_cut.mp3", "pour_milk.mp3", "add_powder.mp3",
                               "Water_drop.mp3", "fry_donut.mp3", "machine_stir.mp3"}) {
        counts[effect] = player.timesHeard(effect);
    }
    return counts;
}

// Where tools lay, by scene, while the screen waited for a player who only did as shown. Pieces
// that are alike may take each other's places.
using Places = std::map<std::string, std::vector<Vec2>>;

// Until no tool moves any more, or for the longest that one takes to come to rest.
void settle(Player& player) {
    const auto centres = [&] {
        std::vector<Vec2> points;
        std::ranges::transform(player.toolsSeen(), std::back_inserter(points),
                               [](const NodeInfo& tool) { return tool.box.centre(); });
        return points;
    };
    for (const double limit = player.time() + kLongestSettling; player.time() < limit;) {
        const std::vector<Vec2> before = centres();
        player.wait(0.1);
        if (centres() == before) {
            return;
        }
    }
}

void notePlaces(Player& player, Places& places) {
    settle(player);
    for (const NodeInfo& tool : player.toolsSeen()) {
        places[player.scene()].push_back(tool.box.centre());
    }
}

Places orderlyPlaces(const Dish& dish, Size screen) {
    Places places;
    Player player({.size = screen});
    start(player, dish);
    for (player.waitForInput(); !isServed(player); player.waitForInput()) {
        notePlaces(player, places);
        player.followHint();
    }
    return places;
}

// Every tool lies where the game leaves tools, or is the one that the hand shows.
void expectToolsAtRest(Player& player, const Places& places) {
    settle(player);
    const std::optional<NodeInfo> inUse = player.toolPointedAt();
    for (const NodeInfo& tool : player.toolsSeen()) {
        const auto known = places.find(player.scene());
        const auto isThere = [&](Vec2 place) {
            return (place - tool.box.centre()).length() <= kSamePlace;
        };
        if ((!inUse || inUse->box.centre() != tool.box.centre()) &&
            (known == places.end() || std::ranges::none_of(known->second, isThere))) {
            player.snap();
            throw std::runtime_error(
                tool.picture + " is left at " + std::to_string(std::lround(tool.box.centre().x)) +
                ", " + std::to_string(std::lround(tool.box.centre().y)) + " in " + player.scene());
        }
    }
}

// Mashes and follows a hint in turn. False if the toddler has left the recipe instead.
bool mashUntil(Toddler& toddler, const Player::Condition& done, const Places& places) {
    const auto over = [&] { return done() || isChoosing(toddler); };
    for (int hints = 0; !over(); ++hints) {
        if (hints == kMostHints) {
            throw std::runtime_error("the hints lead nowhere in " + toddler.scene());
        }
        // Once while the last step plays, and once while the next one waits.
        toddler.mash(over);
        toddler.calmDown(over);
        toddler.mash(over);
        toddler.calmDown(over);
        if (!over()) {
            expectToolsAtRest(toddler, places);
            toddler.followHint();
        }
    }
    return done();
}

using AToddler = testing::TestWithParam<Dish>;
INSTANTIATE_TEST_SUITE_P(, AToddler, testing::ValuesIn(kDishes),
                         [](const auto& info) { return info.param.name; });

TEST_P(AToddler, CannotBreak) {
    const auto orderly = [] {
        Player player;
        start(player, GetParam());
        player.followHintsUntil([&] { return isServed(player); });
        return tally(player);
    }();
    std::map<int, Places> placesBySize;
    for (uint32_t seed = 1; seed <= seedCount(); ++seed) {
        SCOPED_TRACE(numbered("seed ", seed));
        const DriverOptions options = optionsFor(seed);
        const int size = static_cast<int>(seed % kScreens.size());
        if (!placesBySize.contains(size)) {
            placesBySize[size] = orderlyPlaces(GetParam(), options.size);
        }
        const Places& places = placesBySize[size];
        Toddler toddler(options);
        // It may walk out of its first try, from some step on.
        const int leaveAt = static_cast<int>(std::mt19937(seed)() % (orderly.at(kStars) + 1));
        bool finished = false;
        for (int starts = 0; !finished && starts < kMostStarts; ++starts) {
            toddler.mayLeave = [&] { return starts == 0 && toddler.timesHeard(kStars) >= leaveAt; };
            start(toddler, GetParam());
            if (mashUntil(
                    toddler, [&] { return isServed(toddler); }, places)) {
                ASSERT_EQ(tally(toddler), orderly);
                finished = mashUntil(
                    toddler, [&] { return toddler.scene() == "LastScreen"; }, places);
            }
            toddler.calmDown(never);
        }
        ASSERT_TRUE(finished);
    }
}

TEST(AToddlerInTheMenus, AlwaysGetsInputBack) {
    for (uint32_t seed = 1; seed <= seedCount(); ++seed) {
        SCOPED_TRACE(numbered("seed ", seed));
        Toddler toddler(optionsFor(seed));
        for (const char* screen : {"Splash", "LevelSelect", "Smoothie_Selection", "LastScreen"}) {
            toddler.open(screen);
            for (int fits = 0; fits < 10; ++fits) {
                toddler.mash(never);
                toddler.calmDown(never);
            }
        }
    }
}

}  // namespace
}  // namespace mirabun
