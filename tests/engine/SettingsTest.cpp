/*
 * Checks that two Settings objects on one file merge their changes there instead of undoing each
 * other's. The fixture writes a stored file before each test; the test then changes values through
 * stores that stay open, and judges the outcome mostly by opening a fresh Settings, which has only
 * the file to go by. The cases are interleaved writes, writes from two threads, and a file that is
 * damaged or unreadable by the time of a write.
 */
#include <thread>

#include "engine/Files.h"
#include "support/Playthrough.h"
#include "support/Tampering.h"

namespace mirabun {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kStored = R"({"isSound": true, "hints": 0, "turn": 1})";

// Two stores on one file stand for two games on one data folder. The player's game is there too,
// to hear what they log.
class TwoStores : public testing::Test {
protected:
    TwoStores() { writeFile(file, kStored); }

    const Player player;
    const TemporaryFolder data;
    // Initialised from data, so it must stay declared after it.
    const std::filesystem::path file = data.path() / "settings.json";
};

TEST_F(TwoStores, EachWriteKeepsWhatTheOtherWroteSince) {
    Settings muting(file);
    Settings choosing(file);
    muting.setBool("isSound", false);
    choosing.setInt("hints", 1);
    EXPECT_TRUE(choosing.getBool("isSound")) << "a running game plays on as it began";

    choosing.setInt("turn", 2);
    muting.setInt("turn", 3);
    // This store last set turn to 2 itself. Writing hints must not put that 2 back over the 3 that
    // the other store wrote later.
    choosing.setInt("hints", 2);
    const Settings next(file);
    EXPECT_FALSE(next.getBool("isSound"));
    EXPECT_EQ(next.getInt("hints"), 2);
    EXPECT_EQ(next.getInt("turn"), 3) << "the latest choice";
}

TEST_F(TwoStores, WritingAtTheSameInstantLoseNothingAndLeaveNothingBehind) {
    constexpr int kChanges = 40;
    const auto play = [this](const std::string& name) {
        // Each thread opens its own store, so the two share nothing but the file.
        Settings store(file);
        for (int change = 1; change <= kChanges; ++change) {
            store.setInt(numbered(name, change), change);
        }
    };
    std::thread one(play, "one");
    std::thread other(play, "other");
    one.join();
    other.join();
    const Settings next(file);
    for (int change = 1; change <= kChanges; ++change) {
        EXPECT_EQ(next.getInt(numbered("one", change)), change);
        EXPECT_EQ(next.getInt(numbered("other", change)), change);
    }
    // Only settings.json may remain; a further file left behind by a write would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

TEST_F(TwoStores, AFileSpoiledSinceTheStartIsReplacedIfDamagedAndLeftIfItCannotBeRead) {
    Settings damaged(file);
    writeFile(file, R"({"isSound": fal)");
    damaged.setInt("hints", 1);
    const Settings next(file);
    EXPECT_TRUE(next.getBool("isSound"));
    EXPECT_EQ(next.getInt("hints"), 1);

    for (const auto& [what, leave] : unreadableFiles()) {
        SCOPED_TRACE(what);
        writeFile(file, kStored);
        Settings store(file);
        std::filesystem::remove(file);
        leave(file);
        // symlink_status looks at the entry itself, so a link replaced by a plain file would show
        // as a change of type.
        const auto before = std::filesystem::symlink_status(file).type();
        store.setInt("hints", 1);
        store.setInt("turn", 2);
        EXPECT_EQ(store.getInt("hints"), 1) << "for the run";
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << "it is written over";
        std::filesystem::remove(file);
    }
    // Each case makes two writes but may log only once, and the damaged file above must add no
    // such line.
    EXPECT_THAT(player.named("log"),
                Contains(HasSubstr("Cannot read the settings")).Times(unreadableFiles().size()));
}

}  // namespace
}  // namespace mirabun
