#pragma once

#include "engine/Node.h"

namespace mirabun {

// The base of every screen and pop-up: a node that sees all touches and passes them on.
class Layer : public Node {
public:
    // Builds the layer. It runs once the layer is owned, so it may hand out weak pointers.
    virtual void init() = 0;

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    bool touchBegan(const Touch& touch) override {
        deliver(&Layer::onTouchesBegan, touch);
        return keepsTouches();
    }
    void touchMoved(const Touch& touch) override { deliver(&Layer::onTouchesMoved, touch); }
    void touchEnded(const Touch& touch) override { deliver(&Layer::onTouchesEnded, touch); }

protected:
    virtual void onTouchesBegan(Vec2) {}
    virtual void onTouchesMoved(Vec2) {}
    virtual void onTouchesEnded(Vec2) {}
    // Whether nothing beneath the layer is to see a touch.
    virtual bool keepsTouches() const { return false; }

private:
    void deliver(void (Layer::*handler)(Vec2), const Touch& touch) {
        if (touchEnabled_) {
            (this->*handler)(touch.point);
        }
    }

    bool touchEnabled_ = true;
};

using Scene = std::shared_ptr<Node>;

template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto layer = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Layer&>(*layer).init();
    return layer;
}

// A scene that holds one new layer of the given class.
template <class T>
Scene createScene() {
    auto scene = std::make_shared<Node>();
    scene->addChild(create<T>());
    return scene;
}

}  // namespace mirabun
