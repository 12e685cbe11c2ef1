#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mirabun {

// Hands links and files to the desktop's opener, each as one argument and without a shell. What
// the opener prints is not shown; only whether it did its work counts.
class Opener {
public:
    using Failure = std::function<void()>;

    explicit Opener(std::string program) : program_(std::move(program)) {}

    // `onFailure` is called if the opener cannot be started, or by `poll` once it has failed.
    void open(const std::string& target, Failure onFailure);
    // Hears of the openers that have ended, and waits for none. The main loop calls it.
    void poll();
    // Whether an opener has yet to end.
    bool isWaiting() const { return !running_.empty(); }

private:
    std::string program_;
    std::vector<std::pair<pid_t, Failure>> running_;
};

}  // namespace mirabun
