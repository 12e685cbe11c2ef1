#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// Where a plate of ingredients waits to the right of the pan or the bowl, and beside the screen.
inline constexpr Vec2 kPlateRest{626, 660};
inline constexpr Vec2 kPlateParked{1126, 660};

// That plate, or another tool that waits about there, under the same hint.
inline Tool sideTool(const RecipeScene& scene, Sprite* sprite, Goal goal, Vec2 rest = kPlateRest) {
    return {.sprite = sprite,
            .rest = scene.onTable(rest),
            .hint = {scene.onTableBy(rest, {617, 860})},
            .goal = std::move(goal)};
}

}  // namespace mirabun
