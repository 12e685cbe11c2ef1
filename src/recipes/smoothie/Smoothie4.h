#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the banana, beet and strawberry smoothie.
class Smoothie4 : public FlavourScene {
public:
    Smoothie4();

private:
    void addIngredients() override;
};

}  // namespace mirabun
