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

// Mashes and follows a hint in turn. False if the toddler has left the recipe instead.
bool mashUntil(Toddler& toddler, const Player::Condition& done) {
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
    for (uint32_t seed = 1; seed <= seedCount(); ++seed) {
        SCOPED_TRACE(numbered("seed ", seed));
        Toddler toddler(optionsFor(seed));
        // It may walk out of its first try, from some step on.
        const int leaveAt = static_cast<int>(std::mt19937(seed)() % (orderly.at(kStars) + 1));
        bool finished = false;
        for (int starts = 0; !finished && starts < kMostStarts; ++starts) {
            toddler.mayLeave = [&] { return starts == 0 && toddler.timesHeard(kStars) >= leaveAt; };
            start(toddler, GetParam());
            if (mashUntil(toddler, [&] { return isServed(toddler); })) {
                ASSERT_EQ(tally(toddler), orderly);
                finished = mashUntil(toddler, [&] { return toddler.scene() == "LastScreen"; });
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
