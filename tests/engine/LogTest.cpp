/*
 * Checks that a line logged on the main loop reaches the host at once, and one from another thread
 * in the next frame, in order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "driver/Player.h"

namespace mirabun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Log, ALineFromAnotherThreadReachesTheHostOnTheMainLoopInItsOrderAndInTheNextFrame) {
    Player player;
    player.wait(1);
    player.forgetEvents();
    logDebug("on the main loop");
    EXPECT_THAT(player.named("log"), ElementsAre("on the main loop")) << "at once";

    player.forgetEvents();
    std::thread([] {
        logWarning("first from a thread");
        logDebug("second from it");
    }).join();
    EXPECT_THAT(player.named("log"), IsEmpty()) << "not on the thread that logged it";
    player.wait(kFrameSeconds);
    const std::vector<std::string> lines = player.named("log");
    // Other lines may come in the same frame, so only the first two are compared, and this check
    // makes sure that they exist.
    ASSERT_GE(lines.size(), 2);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 2),
                ElementsAre("first from a thread", "second from it"));
}

}  // namespace
}  // namespace mirabun
