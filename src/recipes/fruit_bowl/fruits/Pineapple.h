#pragma once

#include "recipes/fruit_bowl/fruits/ChoppingScene.h"

namespace mirabun {

// The pineapple is chopped with two cuts.
class Pineapple : public ChoppingScene {
public:
    static constexpr Fruit kFruit = Fruit::Pineapple;

    Pineapple();
};

}  // namespace mirabun
