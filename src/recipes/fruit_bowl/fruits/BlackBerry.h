#pragma once

#include "recipes/fruit_bowl/fruits/BerryScene.h"

namespace mirabun {

// Two blackberries are halved.
class BlackBerry : public BerryScene {
public:
    static constexpr Fruit kFruit = Fruit::Blackberry;

    BlackBerry();
};

}  // namespace mirabun
