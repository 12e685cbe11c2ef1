#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mirabun {

// Hands links and files to the desktop's opener, or arguments to another program of the desktop's,
// each as one argument and without a shell. What the program prints is not shown; only whether it
// did its work counts.
class Opener {
public:
    using Failure = std::function<void()>;

    explicit Opener(std::string program) : program_(std::move(program)) {}

    // `onFailure` is called if the program cannot be started, or by `poll` once it has failed.
    void open(const std::string& target, Failure onFailure) { run({target}, std::move(onFailure)); }
    void run(std::vector<std::string> arguments, Failure onFailure);
    // Hears of the programs that have ended, and waits for none. The main loop calls it.
    void poll();
    // Whether a program has yet to end.
    bool isWaiting() const { return !running_.empty(); }
    // Ends the programs that have yet to end, with what they started in their process groups, at
    // once, and waits for them; none of them has failed.
    void stop();

private:
    std::string program_;
    std::vector<std::pair<pid_t, Failure>> running_;
};

}  // namespace mirabun
