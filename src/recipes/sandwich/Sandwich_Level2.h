#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The sandwich's second scene: spoon the filling onto a slice, spread it, and lay the other on top.
class Sandwich_Level2 : public RecipeScene {
public:
    Sandwich_Level2();

private:
    void addSprites() override;
    void addSteps() override;
    void addSpoonStep();
    void addSpreadStep();
    void addClosingStep();

    Sprite* choppingBoard = nullptr;
    Sprite* breadSlice = nullptr;
    Sprite* spreadBread = nullptr;
    Sprite* topSlice = nullptr;
    Sprite* creamDollop = nullptr;
    Sprite* fillingBowl = nullptr;
    Sprite* bowlFilling = nullptr;
    Sprite* dipSpoon = nullptr;
    Sprite* spoonLoad = nullptr;
    Sprite* spreadKnife = nullptr;
    Sprite* knifeCream = nullptr;
    Sprite* slicePlate = nullptr;
    Sprite* plateSlice = nullptr;
};

}  // namespace mirabun
