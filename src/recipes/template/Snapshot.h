#pragma once

#include "engine/RenderTarget.h"
#include "recipes/template/RecipeScene.h"

namespace mirabun {

// A still picture of the scene that lies over the live one. Where it is erased, what lies beneath
// shows: the empty dish through a bite, the smoothie inside its glass.
class Snapshot : public RenderTarget {
public:
    // Takes the picture: the backdrop with the given props on it, as they are now.
    Snapshot(const RecipeScene& scene, const std::vector<Node*>& props);

    // Cuts a window in the shape of a picture, at a point of the screen.
    void cutOut(const std::string& picture, Vec2 at, double scale);
};

}  // namespace mirabun
