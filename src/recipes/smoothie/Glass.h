#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The glass that the chosen smoothie is served in. It starts full; its level is the height of
// `glassContent` in the back's space.
struct Glass {
    // The scale is a share of the scene's own.
    Glass(RecipeScene& scene, Vec2 at, double scale);

    // Covers the scene as it is now but for the inside of the glass, so that the smoothie can sink
    // without showing beneath it.
    void addMask(RecipeScene& scene, int z) const;

    Sprite* const glassBack;
    Sprite* const glassContent;
    Sprite* const glassFront;
};

// The name of a picture of the chosen smoothie, which has the smoothie's number in it.
std::string ofSmoothie(std::string_view start, std::string_view end = ".png");

}  // namespace mirabun
