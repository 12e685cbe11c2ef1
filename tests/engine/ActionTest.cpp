/*
 * Checks how actions behave over time on nodes of a live scene. Each test starts actions on the
 * fixture's `scene`, lets `player.wait` run the frames, and compares the outcome with values
 * worked out by hand. The frame rate is 60 a second, on which several of the expected counts rest.
 */
#include "support/Stage.h"

namespace mirabun {
namespace {

using Actions = Stage;

// A delay of 0.41 s is 24.6 frames. If each were rounded up to 25, the hundred would take about
// 41.67 s, so the time left over must pass to the next action.
TEST_F(Actions, ALongTimelineDoesNotDrift) {
    double endedAt = 0;
    const double start = player.time();
    scene->run(
        sequence(sequence(std::vector(100, delay(0.41))), call([&] { endedAt = player.time(); })));
    player.wait(45);
    EXPECT_NEAR(endedAt - start, 41, 1e-6);
}

// The same action value runs twice in a row on one node and once on another, so progress must not
// be kept in the value.
TEST_F(Actions, OneValueRunsOnManyNodesBesideOtherActions) {
    const Action step = moveBy(1, {10, 0});
    Node* first = scene->add<Node>(0);
    Node* hidden = scene->add<Node>(0);
    hidden->setVisible(false);
    first->run(sequence(step, step));
    hidden->run(step);
    hidden->run(spawn(fadeTo(0, 254), rotateTo(2, 90), jumpTo(0, {}, 5, 1)));
    EXPECT_TRUE(first->isRunningActions());

    player.wait(1.5);
    // After 1.5 s the first node has done one step and half of the next, 10 + 5. The hidden node
    // has turned three quarters of 90 degrees, and its jump of no length has not disturbed the
    // move.
    EXPECT_THAT(first->position(), IsNear(15, 0));
    EXPECT_THAT(hidden->position(), IsNear(10, 0));
    EXPECT_NEAR(hidden->rotation(), 67.5, 1e-6);
    EXPECT_EQ(hidden->opacity(), 254);
    player.wait(0.5);
    EXPECT_FALSE(first->isRunningActions());
}

TEST_F(Actions, JumpsAndBouncesLeaveTheirWayAndEndOnTheGoal) {
    Node* node = scene->add<Node>(0);
    node->run(jumpTo(1, {40, 0}, 15, 2));
    // Two jumps in one second take half a second each, so 0.25 s is the top of the first: a
    // quarter of the way and the full height of 15.
    player.wait(0.25);
    EXPECT_THAT(node->position(), IsNear(10, 15));
    player.wait(0.75);
    EXPECT_THAT(node->position(), IsNear(40, 0));

    EXPECT_NEAR(bounceOut(1 / 2.75), 1, 1e-9);
    EXPECT_NEAR(bounceOut(1.5 / 2.75), 0.75, 1e-9);
    EXPECT_EQ(bounceOut(1), 1);
}

// Time left over must not restart a repeat of no length within the same frame, or the loop would
// never end.
TEST_F(Actions, ARepeatOfNoLengthRunsOnceAFrame) {
    int calls = 0;
    scene->run(repeatForever(call([&] { ++calls; })));
    player.wait(1);
    EXPECT_EQ(calls, 60);
}

// Removing the parent destroys the child in the middle of its sequence, so neither 'x' nor the
// separate 'y' may run. The other node stops its own sequence before 'z', yet the action it starts
// afterwards does run.
TEST_F(Actions, ACallBackMayRemoveItsOwnNodeOrStopItsOwnAction) {
    std::string log;
    const auto note = [&](char letter) { return call([&log, letter] { log += letter; }); };
    Node* parent = scene->add<Node>(0);
    Node* child = parent->add<Node>(0);
    const std::weak_ptr<Node> watch = child->weak_from_this();
    child->run(sequence(note('a'), call([=] { parent->removeFromParent(); }), note('x')));
    child->run(note('y'));
    Node* other = scene->add<Node>(0);
    other->run(sequence(call([&] {
                            other->stopAllActions();
                            other->run(note('b'));
                        }),
                        note('z')));
    player.wait(1);
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(watch.expired());
}

TEST_F(Actions, SchedulesDoNotHoldAThrottle) {
    int turns = 0;
    // Asked on each of 60 frames, takeTurn(0.1) grants one turn in six.
    scene->schedule(0, [&] { turns += scene->takeTurn(0.1) ? 1 : 0; });
    player.wait(1);
    EXPECT_EQ(turns, 10);
}

}  // namespace
}  // namespace mirabun
