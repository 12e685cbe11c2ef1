#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The player drags the spoon into the bowl and then to the girl's mouth, five times over. Let go,
// an empty spoon goes back to where it lay at first, and a full one stays where it is.
class Feeding : public Step {
public:
    struct Params {
        Sprite* spoon = nullptr;
        // A child of the spoon, transparent while it is empty.
        Node* spoonSoup = nullptr;
        Thing bowl;
        // Hidden; it has the shape of the mouth.
        Sprite* mouthTarget = nullptr;
        Callback onFill;
        // With the number of spoonfuls fed so far.
        std::function<void(int spoonfuls)> onFeed;
    };

    Feeding(RecipeScene& scene, Params params);

    void enter() override { arm(); }
    void arm() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void release() override;

private:
    bool isFull() const;
    // A point at so many design units from the mouth.
    Vec2 fromMouth(Vec2 offset) const;
    // Where the hand is put to point at the spoon's handle.
    Vec2 atHandle(Vec2 hint) const;
    Action armAgain();
    void fill();
    void feed();

    Params params_;
    Sprite& spoon;
    const Vec2 rest_;
    // Follows the finger; its box is what meets the circle over the bowl or at the mouth.
    Sprite* const spoonProxy;
    int biteCount = 0;
};

}  // namespace mirabun
