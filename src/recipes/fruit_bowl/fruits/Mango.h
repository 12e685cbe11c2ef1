#pragma once

#include "recipes/fruit_bowl/fruits/SlicingScene.h"

namespace mirabun {

// The mango is cut into five slices.
class Mango : public SlicingScene {
public:
    static constexpr Fruit kFruit = Fruit::Mango;

    Mango();
};

}  // namespace mirabun
