/*
 * Turns touches into clicks and scrolling. Each widget remembers the one finger it accepted until
 * that finger lifts, and ignores the others. A button in a scroll view passes its touches on to
 * the view and clicks only if the view still counts them as a tap. The view moves its content
 * directly during a drag, while its scheduled coast measures the speed and carries the content on
 * after release.
 */
#include "engine/Widgets.h"

#include <ranges>

#include "engine/Director.h"

namespace mirabun {
namespace {

// How far a finger may slip and still tap.
constexpr double kDragThreshold = 16;
// Past an end, the content follows the finger by this share.
constexpr double kOvershootGive = 0.35;
// Shares per frame.
constexpr double kSpeedSmoothing = 0.4;
constexpr double kFriction = 0.05;
constexpr double kOvershootFriction = 0.45;
constexpr double kSpringBack = 0.18;
// Units a second.
constexpr double kTopSpeed = 4000;

}  // namespace

MenuItem* Menu::addItem(const std::string& picture, Callback onClick) {
    return items_.emplace_back(add<MenuItem>(0, picture, std::move(onClick)));
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        finger_.reset();
    }
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Where items overlap, the one added last wins.
    for (MenuItem* item : items_ | std::views::reverse) {
        if (item->accepts(point)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (!enabled_ || finger_ || !itemAt(touch.point)) {
        return false;
    }
    finger_ = touch.finger;
    return true;
}

void Menu::touchEnded(const Touch& touch) {
    if (finger_ != touch.finger) {
        return;
    }
    // Let go before the click, so that the menu follows no finger when the callback runs.
    finger_.reset();
    // The item under the lifted finger is clicked, even if the touch began on another.
    if (const MenuItem* item = itemAt(touch.point)) {
        item->click();
    }
}

ScrollView::ScrollView(Direction direction, Size view, Size content) : content_(add<Node>(0)) {
    setSize(view);
    content_->setSize(content);
    const bool horizontal = direction == Direction::Horizontal;
    axis_ = horizontal ? Vec2{-1, 0} : Vec2{0, 1};
    // The vertical start lines up the top edges: a view 300 high on content 1000 high starts at y
    // = -700 and reaches its end, 700 further up, at y = 0.
    start_ = horizontal ? Vec2{} : Vec2{0, view.height - content.height};
    // Content smaller than the view has no range, so any drag springs back.
    range_ = std::max(0.0, horizontal ? content.width - view.width : content.height - view.height);
    content_->setPosition(start_);
    schedule(0, [this] { coast(); });
}

void ScrollView::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        finger_.reset();
        speed_ = 0;
    }
}

void ScrollView::scrollToStart(double seconds) {
    scrollTo(0, seconds);
}

void ScrollView::scrollToEnd(double seconds) {
    scrollTo(range_, seconds);
}

void ScrollView::scrollTo(double distance, double seconds) {
    // Otherwise an earlier fling would resume once the action ends.
    speed_ = 0;
    content_->stopAllActions();
    content_->run(moveTo(seconds, start_ + axis_ * distance));
}

void ScrollView::travel(double distance) {
    content_->setPosition(content_->position() + axis_ * distance);
}

void ScrollView::coast() {
    if (finger_) {
        const double speed = (travelled() - lastTravelled_) / kFrameSeconds;
        // Blending with the earlier speed keeps a single uneven frame from deciding the fling.
        speed_ = std::clamp(mix(speed_, speed, kSpeedSmoothing), -kTopSpeed, kTopSpeed);
    } else if (!content_->isRunningActions()) {
        // A speed of 1000 drops to 950 within the range, but to 550 past an end.
        speed_ *= 1 - (overshoot() == 0 ? kFriction : kOvershootFriction);
        // The overshoot is negative before the start and positive past the end, so subtracting it
        // pulls back from either; at 100 past, the pull is 18 a frame.
        travel(speed_ * kFrameSeconds - overshoot() * kSpringBack);
    }
    // Updated while coasting too, so that a new touch measures only its own movement.
    lastTravelled_ = travelled();
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!enabled_ || finger_ || !isShown() || !isAt(touch.point)) {
        return false;
    }
    finger_ = touch.finger;
    dragged_ = false;
    speed_ = 0;
    firstPoint_ = lastPoint_ = touch.point;
    content_->stopAllActions();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (finger_ != touch.finger) {
        return;
    }
    // Once a drag, always a drag, even if the finger returns to where it began.
    dragged_ |= (touch.point - firstPoint_).length() > kDragThreshold;
    if (dragged_) {
        const double distance = along(toLocal(touch.point) - toLocal(lastPoint_));
        // A view that has shrunk to nothing has no distances.
        if (std::isfinite(distance)) {
            travel(overshoot() == 0 ? distance : distance * kOvershootGive);
        }
        // Stays at the first point until the drag begins, so the first step also makes up for the
        // initial slip.
        lastPoint_ = touch.point;
    }
}

void ScrollView::touchEnded(const Touch& touch) {
    if (finger_ == touch.finger) {
        finger_.reset();
    }
}

ScrollView* Button::scrollView() const {
    // A button sits in the view's content node, so the view is its grandparent.
    return parent() ? dynamic_cast<ScrollView*>(parent()->parent()) : nullptr;
}

bool Button::isPressed() const {
    return finger_ && (!scrollView() || scrollView()->isTap(*finger_));
}

void Button::draw(Renderer& renderer, const Transform& toWorld) const {
    const double zoom = isPressed() ? 1 + zoom_ : 1;
    Sprite::draw(renderer, toWorld * Transform::place(centre(), 0, {zoom, zoom}, centre()));
}

bool Button::touchBegan(const Touch& touch) {
    // The view is asked last, since by accepting it takes the finger.
    if (finger_ || !accepts(touch.point) || (scrollView() && !scrollView()->touchBegan(touch))) {
        return false;
    }
    finger_ = touch.finger;
    return true;
}

void Button::touchMoved(const Touch& touch) {
    if (finger_ == touch.finger && scrollView()) {
        scrollView()->touchMoved(touch);
    }
}

void Button::touchEnded(const Touch& touch) {
    if (finger_ != touch.finger) {
        return;
    }
    // Worked out before the button and the view let go of the finger, as isPressed asks both.
    const bool clicked = isPressed() && accepts(touch.point);
    finger_.reset();
    if (scrollView()) {
        scrollView()->touchEnded(touch);
    }
    if (clicked) {
        click();
    }
}

}  // namespace mirabun
