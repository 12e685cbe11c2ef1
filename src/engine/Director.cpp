/*
 * Holds up to two scenes and decides which of them advances, is drawn and hears input. Handlers
 * run while input is handed out and may start a scene change, so the loops work on copies or look
 * up their state afresh. Moves are only noted as they arrive; `step` delivers them before either
 * scene advances. Every input goes through `offer`, which falls silent during a change or a pause.
 */
#include "engine/Director.h"

#include <ranges>
#include <utility>

#include "engine/Renderer.h"

namespace mirabun {
namespace {

constexpr Vec2 kOffScreen{-1e6, -1e6};

}  // namespace

void Director::replaceScene(Scene scene, double fadeSeconds) {
    if (!running_) {
        running_ = std::move(scene);
    } else if (!isChanging()) {
        incoming_ = std::move(scene);
        fadeSeconds_ = fadeSeconds;
        fadeFrames_ = 0;
        // Touches in progress are dropped with no end delivered; the leaving nodes get `onLeaving`
        // instead. With `incoming_` already set, a node that asks for another scene there is
        // ignored.
        fingers_.clear();
        for (const PlacedNode& placed : drawingOrder(*running_, Hidden::Include)) {
            placed.node->onLeaving();
        }
    }
}

void Director::finishChange() {
    if (isChanging()) {
        running_ = std::move(incoming_);
    }
}

void Director::setPaused(bool paused) {
    if (paused) {
        // Must come before the flag is set, since `offer` delivers nothing while paused and the
        // nodes would miss the end of their touches.
        letGo();
    }
    paused_ = paused;
}

void Director::step() {
    deliverMoves();
    const bool fading = isChanging() && fadeSeconds_ > 0;
    if (!fading) {
        finishChange();
    }
    if (running_) {
        running_->advance(kFrameSeconds);
    }
    if (fading) {
        incoming_->advance(kFrameSeconds);
        ++fadeFrames_;
    }
    // A half-second fade ends after 30 frames. A change without a fade that began during this step
    // has 0 of 0 frames to wait, so it ends here.
    if (fadeFrames_ >= std::lround(fadeSeconds_ / kFrameSeconds)) {
        finishChange();
    }
    removed_.clear();
}

void Director::draw(Renderer& renderer) const {
    const double done =
        isChanging() && fadeSeconds_ > 0 ? fadeFrames_ * kFrameSeconds / fadeSeconds_ : 0;
    if (const Scene& shown = done < 0.5 ? running_ : incoming_) {
        drawTree(*shown, renderer);
    }
    // A quarter of the way through, the black is half opaque; halfway it is full, which hides the
    // switch of scenes.
    renderer.cover({0, 0, 0, 1 - std::abs(1 - 2 * done)});
}

void Director::offer(const std::function<bool(Node&)>& take) {
    if (!takesInput()) {
        return;
    }
    const std::vector<PlacedNode> order = drawingOrder(*running_, Hidden::Include);
    for (const PlacedNode& placed : order | std::views::reverse) {
        if (isChanging() || take(*placed.node)) {
            return;
        }
    }
}

void Director::touchBegan(const Touch& touch) {
    // The end of this finger's last touch may have been lost.
    touchEnded(touch);
    Finger finger{touch.point};
    offer([&](Node& node) {
        finger.kept = node.touchBegan(touch);
        finger.keeper = node.weak_from_this();
        return finger.kept;
    });
    // A touch that started a change leaves no finger behind.
    if (takesInput()) {
        fingers_[touch.finger] = finger;
    }
}

void Director::deliver(const Finger& finger, void (Node::*handler)(const Touch&),
                       const Touch& touch) {
    const std::shared_ptr<Node> keeper = finger.keeper.lock();
    offer([&](Node& node) {
        // If the keeper is gone, the lock is null and no node matches. A touch that nobody kept
        // goes to all nodes.
        if (!finger.kept || &node == keeper.get()) {
            (node.*handler)(touch);
        }
        return false;
    });
}

void Director::touchMoved(const Touch& touch) {
    if (const auto found = fingers_.find(touch.finger); found != fingers_.end()) {
        found->second.point = touch.point;
        found->second.moved = true;
    }
}

void Director::deliverMove(int number) {
    const auto found = fingers_.find(number);
    if (found != fingers_.end() && std::exchange(found->second.moved, false)) {
        // A copy, since the move may change the scene, which forgets the fingers.
        deliver(Finger(found->second), &Node::touchMoved, {number, found->second.point});
    }
}

void Director::deliverMoves() {
    // Over a copy, since a move may change the scene, which forgets the fingers.
    for (const auto& [number, finger] : std::map(fingers_)) {
        deliverMove(number);
    }
}

void Director::touchEnded(const Touch& touch) {
    deliverMove(touch.finger);
    // Taken out before delivery, so the loop in `cancelTouches` ends whatever a handler does.
    if (const auto lifted = fingers_.extract(touch.finger)) {
        deliver(lifted.mapped(), &Node::touchEnded, touch);
    }
}

void Director::cancelTouches() {
    while (!fingers_.empty()) {
        touchEnded({fingers_.begin()->first, fingers_.begin()->second.point});
    }
}

void Director::letGo() {
    // A finger that rests on a button slides off it first, so that nothing is clicked.
    for (auto& [number, finger] : fingers_) {
        finger.point = finger.kept ? kOffScreen : finger.point;
        finger.moved = false;
    }
    cancelTouches();
}

void Director::keyReleased() {
    offer([](Node& node) {
        node.onKeyReleased();
        return false;
    });
}

}  // namespace mirabun
