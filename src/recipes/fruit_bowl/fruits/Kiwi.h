#pragma once

#include "recipes/fruit_bowl/fruits/ChoppingScene.h"

namespace mirabun {

// The kiwi is chopped with two cuts.
class Kiwi : public ChoppingScene {
public:
    static constexpr Fruit kFruit = Fruit::Kiwi;

    Kiwi();
};

}  // namespace mirabun
