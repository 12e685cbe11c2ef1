/*
 * Checks that a target is handed to an outside opener program without blocking. A StandIn takes
 * the program's place and waits for a go-ahead, while poll is called until the run is recorded and
 * then until it has ended. Meanwhile standard output and error go to a file, which must stay
 * empty, and a callback counts the failures.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/Files.h"
#include "hosts/desktop/Opener.h"
#include "support/StandIn.h"
#include "support/Waiting.h"

namespace mirabun {
namespace {

// What this program prints while it lasts.
class Printed {
public:
    Printed() {
        // Text still buffered belongs to the old streams; unflushed, it would end up in the file.
        std::fflush(nullptr);
        for (const int stream : {1, 2}) {
            saved_.push_back(dup(stream));
            dup2(fileno(file_), stream);
        }
    }
    ~Printed() { restore(); }

    std::string text() {
        restore();
        return readFile(folder_.path() / "printed", 1 << 20).value_or("?");
    }

private:
    void restore() {
        std::fflush(nullptr);
        // The streams come back in the order they were saved, 1 and then 2. Once none is saved the
        // loop does nothing, so the destructor can follow text().
        for (int stream = 1; !saved_.empty(); ++stream) {
            dup2(saved_.front(), stream);
            close(saved_.front());
            saved_.erase(saved_.begin());
        }
    }

    TemporaryFolder folder_;
    FILE* file_ = std::fopen((folder_.path() / "printed").c_str(), "w");
    std::vector<int> saved_;
};

TEST(Opener, HandsOverOneArgumentSilentlyAndHearsOfAFailureOnceWithoutWaiting) {
    // A shell would split this at the spaces and act on the rest; the record must show it whole,
    // as one argument.
    const std::string target = "/a photo; $(rm x) *.jpg";
    for (const auto& [status, fails] : {std::pair(0, false), std::pair(3, true)}) {
        SCOPED_TRACE(status);
        const StandIn standIn(status);
        Opener opener(standIn.program());
        int failures = 0;
        Printed printed;
        opener.open(target, [&] { ++failures; });
        ASSERT_TRUE(waitUntil(
            [&] {
                opener.poll();
                return !standIn.runs().empty();
            },
            "the program to start"));
        EXPECT_TRUE(opener.isWaiting()) << "it waits for the go-ahead";
        standIn.goAhead();
        ASSERT_TRUE(waitUntil(
            [&] {
                opener.poll();
                return !opener.isWaiting();
            },
            "the program to end"));
        // One more poll after the end must not report the failure again.
        opener.poll();
        EXPECT_EQ(printed.text(), "");
        EXPECT_EQ(standIn.runs(), "1|" + target + "|\n");
        EXPECT_EQ(failures, fails ? 1 : 0);
    }
}

TEST(Opener, SaysAtOnceThatThereIsNoOpener) {
    Opener opener("/no/such/opener");
    int failures = 0;
    opener.open("/photo.jpg", [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(opener.isWaiting());
}

}  // namespace
}  // namespace mirabun
