#pragma once

#include "recipes/fruit_bowl/fruits/SlicingScene.h"

namespace mirabun {

// The banana is cut into six slices.
class Banana : public SlicingScene {
public:
    static constexpr Fruit kFruit = Fruit::Banana;

    Banana();
};

}  // namespace mirabun
