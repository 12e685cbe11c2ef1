/*
 * Checks the queue of message boxes, each shown by an outside program, whose place a StandIn takes
 * while recording its runs. Messages go in through show, and poll is called until no box is left
 * while the helper lets each one finish; the record then tells which boxes came up, in which order
 * and with which arguments. A program that fails or does not exist must leave the message in the
 * log.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "driver/Driver.h"
#include "hosts/desktop/MessageBoxes.h"
#include "support/StandIn.h"
#include "support/Waiting.h"

namespace mirabun {
namespace {

const MessageBoxes::Message kKept{"Your photo", "It is kept in /a b", "42"};
const MessageBoxes::Message kNotKept{"Your photo", "It could not be kept in /a b", "42"};

std::string run(const MessageBoxes::Message& message) {
    return "4|" + std::to_string(getpid()) + "|" + message.parent + "|" + message.title + "|" +
           message.text + "|\n";
}

// Answers each box as it comes up, until none is up. It gives up, failing, where more than one is
// up, as one answer would then leave the others waiting, or where they never end.
class Player {
public:
    explicit Player(const StandIn& box) : box_(box) {}

    void answerAll(MessageBoxes& boxes) {
        waitUntil(
            [&] {
                // The record has one line per run, so more lines than answers means that a box is
                // waiting. If there are still more after this one is counted, a second box came up
                // before the first was answered.
                if (shown() > answered_) {
                    if (shown() > ++answered_) {
                        ADD_FAILURE() << "more than one box is up at once";
                        return true;
                    }
                    box_.goAhead();
                }
                boxes.poll();
                return !boxes.isShowing();
            },
            "every box to be answered");
    }

private:
    long shown() const { return std::ranges::count(box_.runs(), '\n'); }

    const StandIn& box_;
    long answered_ = 0;
};

TEST(MessageBoxes, ShowOneAtATimeInTurnAndNoneWhileItIsUpOrWaits) {
    const StandIn box(0);
    MessageBoxes boxes(box.program());
    Player player(box);
    for (const auto& message : {kKept, kNotKept, kKept, kNotKept}) {
        boxes.show(message);
    }
    player.answerAll(boxes);
    boxes.show(kKept);
    player.answerAll(boxes);
    // The third and fourth messages repeat ones that were up or waiting, and are dropped. The
    // fifth comes after its like was answered, so it is shown.
    EXPECT_EQ(box.runs(), run(kKept) + run(kNotKept) + run(kKept));
}

TEST(MessageBoxes, LogWhatNoBoxCouldShow) {
    Driver driver;
    const StandIn failing(1);
    // One player serves both programs, as the missing one adds no run to be answered.
    Player player(failing);
    for (const std::filesystem::path& program : {failing.program(), {"/no/such/box"}}) {
        SCOPED_TRACE(program);
        MessageBoxes boxes(program);
        boxes.show(kKept);
        player.answerAll(boxes);
        EXPECT_THAT(driver.events(), testing::Contains(testing::Field(
                                         &Event::name, "Your photo: It is kept in /a b")));
        driver.forgetEvents();
    }
}

}  // namespace
}  // namespace mirabun
