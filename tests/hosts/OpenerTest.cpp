#include <gmock/gmock.h>

#include <fstream>

#include "driver/Driver.h"
#include "engine/Files.h"
#include "hosts/desktop/Opener.h"

namespace mirabun {
namespace {

// A stand-in for the desktop's opener. It notes its arguments, talks on both of its streams as
// openers do when they find no program for a file, and waits for a go-ahead before it ends with
// the status that it is told.
class StandIn {
public:
    explicit StandIn(int status) {
        const std::string script =
            "#!/bin/sh\n"
            "printf '%s|' \"$#\" \"$@\" > '" +
            (folder.path() / "arguments").string() +
            "'\n"
            "for line in 1 2 3; do echo \"no viewer $line\"; echo \"error $line\" >&2; done\n"
            "while [ ! -e '" +
            go().string() +
            "' ]; do sleep 0.01; done\n"
            "exit " +
            std::to_string(status) + "\n";
        std::ofstream(program()) << script;
        std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
    }

    std::filesystem::path program() const { return folder.path() / "opener"; }
    std::filesystem::path go() const { return folder.path() / "go"; }
    std::string arguments() const {
        return readFile(folder.path() / "arguments", 1 << 10).value_or("");
    }

private:
    TemporaryFolder folder;
};

// What this program prints while it lasts.
class Printed {
public:
    Printed() {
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
    const std::string target = "/a photo; $(rm x) *.jpg";
    for (const auto& [status, fails] : {std::pair(0, false), std::pair(3, true)}) {
        SCOPED_TRACE(status);
        const StandIn standIn(status);
        Opener opener(standIn.program());
        int failures = 0;
        Printed printed;
        opener.open(target, [&] { ++failures; });
        while (standIn.arguments().empty()) {
            opener.poll();
        }
        EXPECT_TRUE(opener.isWaiting()) << "it waits for the go-ahead";
        std::ofstream(standIn.go());
        while (opener.isWaiting()) {
            opener.poll();
        }
        opener.poll();
        EXPECT_EQ(printed.text(), "");
        EXPECT_EQ(standIn.arguments(), "1|" + target + "|");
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
