#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "hosts/desktop/Opener.h"

namespace mirabun {

// Shows the game's messages in the desktop's message boxes, one at a time. A box is a program of
// its own, so that the main loop goes on drawing the window while the box is up: SDL shows a box
// only on the thread of the box's parent window, and holds that thread until the box is answered.
// A message that comes while a box is up waits until it is answered, unless it says what that box
// or one that waits already says. One that no box can show is logged.
class MessageBoxes {
public:
    struct Message {
        std::string title;
        std::string text;
        // The X window that the box belongs to, or 0.
        std::string parent;

        bool operator==(const Message&) const = default;
    };

    explicit MessageBoxes(std::filesystem::path program) : program_(std::move(program)) {}
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;
    // A box that is still up goes with the game.
    ~MessageBoxes() { program_.stop(); }

    void show(Message message);
    // Hears of the box that was answered, and shows the next. The main loop calls it.
    void poll();
    bool isShowing() const { return program_.isWaiting(); }

private:
    void showWaiting();

    Opener program_;
    std::optional<Message> shown_;
    std::deque<Message> waiting_;
};

}  // namespace mirabun
