#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the banana, peanut butter and cocoa smoothie.
class Smoothie2 : public FlavourScene {
public:
    Smoothie2();

private:
    void addIngredients() override;
};

}  // namespace mirabun
