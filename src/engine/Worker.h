#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Action.h"

namespace mirabun {

// Does work on a thread of its own, one piece after another, so that no frame waits for it, and
// hands what each piece leaves over to the main loop.
class Worker {
public:
    // Returns what is left to do on the main loop, which may be nothing.
    using Work = std::function<Callback()>;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // Drops the work that has not begun, and waits for the piece in hand.
    ~Worker();

    void run(Work work);
    // Does what the finished pieces have left over. The main loop calls it.
    void deliver();
    // Whether a piece has yet to finish.
    bool isBusy() const;
    // The number of pieces given so far.
    int given() const { return given_; }

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // A flag rather than a jthread's stop token, which libc++ keeps experimental.
    bool stopping_ = false;
    std::deque<Work> waiting_;
    bool working_ = false;
    std::vector<Callback> finished_;
    int given_ = 0;
    // Started by the first piece.
    std::thread thread_;
};

Worker& worker();

}  // namespace mirabun
