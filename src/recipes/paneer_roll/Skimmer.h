#pragma once

#include "recipes/paneer_roll/Rolls.h"
#include "recipes/template/Drag.h"

namespace mirabun {

// The player lifts any one roll out of the pan with the skimmer's head, and carries it to the
// target. Let go on the way, the skimmer keeps its roll.
class Skimmer : public Drag {
public:
    struct Params {
        // Hidden; its box stands for the skimmer's head.
        Node* head = nullptr;
        // The roll on the skimmer, hidden while it is empty.
        Node* load = nullptr;
        Rolls panRolls{};
        // What the head must meet to lift each of them.
        Rolls rollBoxes{};
        // Takes the place of the tool's held hint once a roll is lifted.
        Hint loadedHint;
    };

    Skimmer(RecipeScene& scene, Tool tool, const Params& params, Callback onDrop)
        : Drag(scene, std::move(tool), std::move(onDrop)), params_(params) {}

    void touchMoved(Vec2 point) override;

private:
    void tryToLift();

    Params params_;
};

}  // namespace mirabun
