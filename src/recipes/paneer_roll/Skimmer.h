#pragma once

#include "recipes/paneer_roll/Rolls.h"
#include "recipes/template/Drag.h"

namespace mirabun {

// The player brings the skimmer to the pan, its first goal, where it lifts the nearest roll, and
// carries that to the plate. Let go on the way, the skimmer keeps its roll.
class Skimmer : public Drag {
public:
    struct Params {
        // Hidden; its box stands for the skimmer's head.
        Node* head = nullptr;
        // The roll on the skimmer, hidden while it is empty.
        Node* load = nullptr;
        Rolls panRolls{};
        // Takes the place of the tool's goal once a roll is lifted.
        Goal loadedGoal;
    };

    Skimmer(RecipeScene& scene, Tool tool, const Params& params, Callback onDrop)
        : Drag(scene, std::move(tool), std::move(onDrop)), params_(params) {}

    void touchMoved(Vec2 point) override;

private:
    void liftNearestRoll();

    Params params_;
};

}  // namespace mirabun
