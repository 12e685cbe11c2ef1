#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// Adds the tapping hand, hidden, at an offset from its parent's centre.
Sprite* addTapHand(Node* parent, Vec2 offset = {0, -30});

// The player taps something.
class Tap : public Step {
public:
    struct Params {
        Node* target = nullptr;
        Node* hand = nullptr;
        // The scene runs it before the step is armed.
        Action entry;
        bool clicks = true;
        // The menu stays usable while what the tap starts goes on.
        bool keepsInput = false;
        // Plays the rest of the step, and ends it with `ToolEntry`.
        Callback onTap;
    };

    Tap(RecipeScene& scene, Params params) : Step(scene), params_(std::move(params)) {}

    void enter() override;
    void arm() override;
    void touchBegan(Vec2 point) override;

private:
    Params params_;
};

}  // namespace mirabun
