#pragma once

#include "recipes/fruit_bowl/fruits/BerryScene.h"

namespace mirabun {

// Two blueberries are halved.
class BlueBerry : public BerryScene {
public:
    static constexpr Fruit kFruit = Fruit::Blueberry;

    BlueBerry();
};

}  // namespace mirabun
