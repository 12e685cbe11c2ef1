/*
 * Runs queued pieces in order on one thread, which sleeps until run or the destructor wakes it;
 * the callbacks they return wait under the same mutex until deliver runs them.
 */
#include "engine/Worker.h"

#include <utility>

namespace mirabun {

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Worker::run(Work work) {
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { this->work(); });
    }
    // Changed outside the lock, so run and given belong on one thread.
    ++given_;
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(work));
    wake_.notify_one();
}

void Worker::deliver() {
    std::unique_lock lock(mutex_);
    const std::vector<Callback> finished = std::exchange(finished_, {});
    // Callbacks run unlocked, so they may call run themselves.
    lock.unlock();
    for (const Callback& leftOver : finished) {
        callIfSet(leftOver);
    }
}

bool Worker::isBusy() const {
    const std::scoped_lock lock(mutex_);
    return working_ || !waiting_.empty();
}

void Worker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) {
            return;
        }
        Work piece = std::move(waiting_.front());
        waiting_.pop_front();
        working_ = true;
        lock.unlock();
        // Runs unlocked, so that run and deliver need not wait for the piece.
        Callback leftOver = piece();
        lock.lock();
        finished_.push_back(std::move(leftOver));
        working_ = false;
    }
}

}  // namespace mirabun
