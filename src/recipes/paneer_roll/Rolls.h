#pragma once

#include <array>

#include "engine/Sprite.h"

namespace mirabun {

inline constexpr size_t kRolls = 3;
// One sprite for each roll, from the top of the screen down.
using Rolls = std::array<Sprite*, kRolls>;

// The plate that carries the rolls from the board to the pan: its points on the table, and the
// places of the rolls on it.
inline constexpr Vec2 kRollPlateParked{1426, 680};
inline constexpr Vec2 kRollPlateRest{626, 680};
inline constexpr std::array<Vec2, kRolls> kPlacesOnPlate{{{102, 167}, {106, 117}, {111, 60}}};
inline constexpr double kOnPlateScale = 0.4;

inline Rolls addRolls(Node* dish, const std::string& picture,
                      const std::array<Vec2, kRolls>& places, double scale) {
    Rolls rolls{};
    for (size_t i = 0; i < kRolls; ++i) {
        rolls[i] = addSprite(dish, picture, places[i]);
        rolls[i]->setScale(scale);
    }
    return rolls;
}

}  // namespace mirabun
