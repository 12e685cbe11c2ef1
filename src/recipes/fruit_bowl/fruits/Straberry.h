#pragma once

#include "recipes/fruit_bowl/fruits/ChoppingScene.h"

namespace mirabun {

// The strawberry is chopped with two cuts.
class Straberry : public ChoppingScene {
public:
    static constexpr Fruit kFruit = Fruit::Strawberry;

    Straberry();
};

}  // namespace mirabun
