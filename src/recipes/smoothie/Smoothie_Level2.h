#pragma once

#include "recipes/smoothie/Glass.h"

namespace mirabun {

// The smoothie's third scene: pour it from the jug into the glass.
class Smoothie_Level2 : public RecipeScene {
public:
    Smoothie_Level2();

private:
    void addSprites() override;
    void addSteps() override;
    void onStepsDone() override;
    void addTippedLiquid();
    void onDrop();
    void onTilted();

    std::optional<Glass> glass;
    Sprite* jugBack = nullptr;
    Sprite* jugLiquid = nullptr;
    Liquid* tippedLiquid = nullptr;
    Sprite* pourStream = nullptr;
};

}  // namespace mirabun
