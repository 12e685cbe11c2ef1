#pragma once

#include "engine/Layer.h"

namespace mirabun {

// A fruit's number is that of its plate's picture and of its prompt.
enum class Fruit {
    Kiwi = 1,
    Mango,
    Watermelon,
    Blueberry,
    Grapes,
    Blackberry,
    Banana,
    Pineapple,
    Strawberry,
    Orange,
};

// Each fruit bowl is made of one group of four fruits, which `game.FruitGroup` counts from 1.
inline constexpr int kFruitGroups = 3;

// The layer in which the current group's first fruit is prepared.
std::shared_ptr<Layer> createFirstFruit();

// Goes to the next fruit of the current group, or from the last one to the big bowl.
void handOverFrom(Fruit fruit);

}  // namespace mirabun
