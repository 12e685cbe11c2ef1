#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the pineapple, carrot and coconut smoothie.
class Smoothie6 : public FlavourScene {
public:
    Smoothie6();

private:
    void addIngredients() override;
};

}  // namespace mirabun
