#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the pineapple, orange and mango smoothie.
class Smoothie5 : public FlavourScene {
public:
    Smoothie5();

private:
    void addIngredients() override;
};

}  // namespace mirabun
