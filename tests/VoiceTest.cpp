// Every voice that a dish starts is heard to its end: nothing stops the effects while one speaks.
#include <fstream>
#include <sstream>

#include "driver/Dishes.h"
#include "engine/Arguments.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

// The lengths of the built voices in seconds, by file name.
std::map<std::string, double> voiceLengths() {
    std::map<std::string, double> lengths;
    std::ifstream file(programFolder() / "voice_lengths.txt");
    for (double seconds = 0; file >> seconds >> std::ws;) {
        std::string name;
        std::getline(file, name);
        lengths[name] = seconds;
    }
    return lengths;
}

// The voices that were still speaking when the effects were stopped, and what was heard next.
Names cutShort(const std::vector<Event>& events) {
    static const std::map<std::string, double> lengths = voiceLengths();
    std::map<std::string, double> endOf;
    Names cut;
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (event->kind == "effect" && lengths.contains(event->name)) {
            endOf[event->name] = event->time + lengths.at(event->name);
        } else if (event->kind == "stop") {
            const auto next = std::find_if(
                event, events.end(), [](const Event& later) { return later.kind == "effect"; });
            for (const auto& [voice, end] : endOf) {
                if (end > event->time + kFrameSeconds) {
                    std::ostringstream what;
                    what << voice << " at " << event->time << " s, " << end - event->time
                         << " s before its end, then " << (next == events.end() ? "" : next->name);
                    cut.push_back(what.str());
                }
            }
            endOf.clear();
        }
    }
    return cut;
}

class AVoice : public testing::TestWithParam<Dish> {};
INSTANTIATE_TEST_SUITE_P(, AVoice, testing::ValuesIn(kDishes),
                         [](const auto& info) { return info.param.name; });

TEST_P(AVoice, IsNeverCutShortByADishPlayedAsTheHandShows) {
    ASSERT_FALSE(voiceLengths().empty());
    Player player;
    game.FruitGroup = GetParam().variant - 1;
    playDish(player, GetParam().recipe, GetParam().variant);
    EXPECT_THAT(cutShort(player.events()), testing::IsEmpty());
}

}  // namespace
}  // namespace mirabun
