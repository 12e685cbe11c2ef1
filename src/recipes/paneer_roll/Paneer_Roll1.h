#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The paneer roll's first scene: mix the filling.
class Paneer_Roll1 : public RecipeScene {
public:
    Paneer_Roll1();

private:
    // What lies in the bowl. The paneer carries the others, so that all turn together.
    enum BowlLayer { kPaneer, kSalted, kPeppered, kSpiced, kMilk, kCoriander, kMix, kLayerCount };

    void addSprites() override;
    void addSteps() override;
    void addPaneerStep();
    void addSeasoningSteps();
    void addMilkStep();
    void addCorianderStep();
    void onStirCount(int count);
    Goal bowlGoal() const;

    Sprite* bowl = nullptr;
    std::array<Sprite*, kLayerCount> bowlLayers{};
    Sprite* plate = nullptr;
    Sprite* plateFood = nullptr;
    Sprite* milkCarton = nullptr;
};

}  // namespace mirabun
