#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the banana, kiwi and spinach smoothie.
class Smoothie3 : public FlavourScene {
public:
    Smoothie3();

private:
    void addIngredients() override;
};

}  // namespace mirabun
