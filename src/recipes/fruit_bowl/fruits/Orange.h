#pragma once

#include "recipes/fruit_bowl/fruits/FruitScene.h"

namespace mirabun {

// The orange is peeled with one tap, and carried into the bowl.
class Orange : public FruitScene {
public:
    static constexpr Fruit kFruit = Fruit::Orange;

    Orange();

private:
    void addSprites() override;
    void addSteps() override;
    void peel();

    Sprite* tapHand = nullptr;
};

}  // namespace mirabun
