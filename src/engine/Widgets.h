#pragma once

#include "engine/Sprite.h"

namespace mirabun {

// A picture in a menu. It acts when a finger is lifted from it.
class MenuItem : public Sprite {
public:
    MenuItem(const std::string& picture, Callback onClick)
        : Sprite(picture), onClick_(std::move(onClick)) {}

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool accepts(Vec2 worldPoint) const { return enabled_ && isShown() && isAt(worldPoint); }
    void click() const { onClick_(); }

private:
    Callback onClick_;
    bool enabled_ = true;
};

// Holds menu items, and follows one finger at a time.
class Menu : public Node {
public:
    MenuItem* addItem(const std::string& picture, Callback onClick);

    // Disabling cancels a press in progress.
    void setEnabled(bool enabled);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 point) const;

    std::vector<MenuItem*> items_;
    std::optional<int> finger_;
    bool enabled_ = true;
};

// A window onto a larger content, which a finger drags along one axis and flings.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    // It starts at the content's left or top end. Past an end, the content bounces back.
    ScrollView(Direction direction, Size view, Size content);

    // The parent of what scrolls.
    Node* content() const { return content_; }
    // Disabling cancels a drag or a press in progress.
    void setEnabled(bool enabled);
    // Both at constant speed.
    void scrollToStart(double seconds);
    void scrollToEnd(double seconds);
    // Whether the finger is down and has not moved far enough to count as a drag.
    bool isTap(int finger) const { return finger_ == finger && !dragged_; }

    bool clipsChildren() const override { return true; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    double along(Vec2 point) const { return point.x * axis_.x + point.y * axis_.y; }
    double travelled() const { return along(content_->position() - start_); }
    double overshoot() const { return travelled() - std::clamp(travelled(), 0.0, range_); }
    void travel(double distance);
    void scrollTo(double distance, double seconds);
    void coast();

    Node* content_;
    // The way in which the content moves from its start, and how far it can.
    Vec2 axis_;
    Vec2 start_;
    double range_;
    bool enabled_ = true;
    std::optional<int> finger_;
    bool dragged_ = false;
    Vec2 firstPoint_;
    Vec2 lastPoint_;
    double lastTravelled_ = 0;
    double speed_ = 0;
};

// A picture that grows a little while pressed and acts when released. Inside a scroll view it
// scrolls with the finger, and a drag is no click.
class Button : public MenuItem {
public:
    using MenuItem::MenuItem;

    // How much larger the button is drawn while pressed, as a share of its size.
    void setZoomScale(double zoom) { zoom_ = zoom; }

    void draw(Renderer& renderer, const Transform& toWorld) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    ScrollView* scrollView() const;
    bool isPressed() const;

    double zoom_ = 0.1;
    std::optional<int> finger_;
};

}  // namespace mirabun
