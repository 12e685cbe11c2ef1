#pragma once

#include "recipes/template/Pour.h"

namespace mirabun {

// Where a plate of ingredients waits to the right of the pan or the bowl, and beside the screen.
inline constexpr Vec2 kPlateRest{626, 660};
inline constexpr Vec2 kPlateParked{1126, 660};
// Where the hand points at it.
inline constexpr Vec2 kPlateHint{617, 860};
// Where it is held to tip its pieces into the mixing bowl.
inline constexpr Vec2 kPlateOverBowl{386, 592};
// The edge that its pieces fall from as it tips, in its own space.
inline constexpr Vec2 kPlateEdge{101, 53};

// That plate, or another tool that waits about there, under the same hint.
inline Tool sideTool(const RecipeScene& scene, Sprite* sprite, Goal goal, Vec2 rest = kPlateRest) {
    return {.sprite = sprite,
            .rest = scene.onTable(rest),
            .hint = {scene.onTableBy(rest, kPlateHint)},
            .goal = std::move(goal)};
}

// The pieces that fall from that plate, or from a bowl of its size, as it tips. The scene gives
// them the picture of what is on it.
inline Particles* addFallingPieces(Sprite* dish) {
    return addStream(dish, "onion.plist", kPlateEdge);
}

}  // namespace mirabun
