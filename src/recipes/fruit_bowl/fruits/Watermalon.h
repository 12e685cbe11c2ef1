#pragma once

#include "recipes/fruit_bowl/fruits/SlicingScene.h"

namespace mirabun {

// The watermelon is cut into four slices.
class Watermalon : public SlicingScene {
public:
    static constexpr Fruit kFruit = Fruit::Watermelon;

    Watermalon();
};

}  // namespace mirabun
