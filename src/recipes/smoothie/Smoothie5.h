#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the pineapple, orange and mango smoothie.
class Smoothie5 : public FlavourScene {
public:
    Smoothie5();

private:
    void addIngredients() override;
    // This scene's log leaves out where a touch ended.
    void onTouchesEnded(Vec2 point) override;
};

}  // namespace mirabun
