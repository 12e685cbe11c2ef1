/*
 * Tabulates the dishes that parametrised tests play, a row for each recipe and variant with the
 * name that labels the test. Variants count from 1, and the tests subtract one to get the fruit
 * group, so FruitBowl3 plays group 2.
 */
#pragma once

#include "driver/Player.h"

namespace mirabun {

struct Dish {
    const char* name;
    Recipe recipe;
    // The smoothie's flavour or the fruit bowl's group.
    int variant = 1;
};

// clang-format off
inline constexpr Dish kDishes[] = {
    {"Salad", Recipe::Salad},
    {"Sandwich", Recipe::Sandwich},
    {"PaneerRoll", Recipe::PaneerRoll},
    {"Soup", Recipe::VegetableSoup},
    {"Smoothie1", Recipe::Smoothie, 1},
    {"Smoothie2", Recipe::Smoothie, 2},
    {"Smoothie3", Recipe::Smoothie, 3},
    {"Smoothie4", Recipe::Smoothie, 4},
    {"Smoothie5", Recipe::Smoothie, 5},
    {"Smoothie6", Recipe::Smoothie, 6},
    {"FruitBowl1", Recipe::FruitBowl, 1},
    {"FruitBowl2", Recipe::FruitBowl, 2},
    {"FruitBowl3", Recipe::FruitBowl, 3},
};
// clang-format on

}  // namespace mirabun
