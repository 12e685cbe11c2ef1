#pragma once

#include "recipes/paneer_roll/Rolls.h"
#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The paneer roll's second scene: trim a slice of bread, flatten it, fill it and roll it up. One
// pass makes one roll, and the scene replaces itself until all are made.
class Paneer_Roll2 : public RecipeScene {
public:
    Paneer_Roll2();

private:
    void addSprites() override;
    void addPlates();
    void addBread();

    void addSteps() override;
    void addSliceStep();
    Step& addCutStep(size_t index);
    void dropCrust(size_t index);
    void addRollerStep();
    void addFillingStep();
    Step& addTurnStep(const std::string& picture, Vec2 nextTap);
    void addLastTurnStep();
    void addServeStep();
    void onStepsDone() override;

    // Only the first pass has spoken prompts.
    std::string prompt(const char* voice) const { return rollsMade == 0 ? voice : ""; }

    // By the earlier passes, and so the index of this pass's slice and roll.
    const size_t rollsMade;

    Sprite* fillingBowl = nullptr;
    Sprite* bowlFilling = nullptr;
    Sprite* slicePlate = nullptr;
    Sprite* servingPlate = nullptr;
    Rolls plateSlices{};
    Rolls plateRolls{};
    Sprite* boardSlice = nullptr;
    Thing sliceParts;
    // The middle one of the parts, which the cuts leave.
    Sprite* dough = nullptr;
    Sprite* fillingLayer = nullptr;
    Sprite* knife = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoonLoad = nullptr;
    // Until the last turn it is transparent, and marks where to tap.
    Sprite* finishedRoll = nullptr;
    // Where a tap rolls the wrap up: all over the flattened bread.
    Sprite* wrapArea = nullptr;
    Sprite* tapHint = nullptr;
    Sprite* roller = nullptr;
};

}  // namespace mirabun
