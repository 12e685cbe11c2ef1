#pragma once

#include "recipes/smoothie/FlavourScene.h"

namespace mirabun {

// Makes the cucumber, mint and honey smoothie.
class Smoothie1 : public FlavourScene {
public:
    Smoothie1();

private:
    void addIngredients() override;
};

}  // namespace mirabun
