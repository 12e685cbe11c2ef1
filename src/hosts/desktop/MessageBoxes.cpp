/*
 * Starts one box program per message, in order of arrival, and the next once the last has ended.
 */
#include "hosts/desktop/MessageBoxes.h"

#include <unistd.h>

#include <algorithm>

#include "engine/Host.h"

namespace mirabun {

void MessageBoxes::show(Message message) {
    // What shown_ holds outlasts its box, so it counts only while one is up.
    if ((isShowing() && message == shown_) ||
        std::ranges::find(waiting_, message) != waiting_.end()) {
        return;
    }
    waiting_.push_back(std::move(message));
    showWaiting();
}

void MessageBoxes::poll() {
    program_.poll();
    showWaiting();
}

void MessageBoxes::showWaiting() {
    // Loops because a program that cannot start fails within run and leaves nothing to wait for.
    while (!isShowing() && !waiting_.empty()) {
        shown_ = std::move(waiting_.front());
        waiting_.pop_front();
        program_.run({std::to_string(getpid()), shown_->parent, shown_->title, shown_->text},
                     [message = *shown_] {
                         logWarning("%s: %s", message.title.c_str(), message.text.c_str());
                     });
    }
}

}  // namespace mirabun
