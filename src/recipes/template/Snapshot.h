#pragma once

#include "engine/RenderTarget.h"
#include "recipes/template/RecipeScene.h"

namespace mirabun {

// A still picture of the scene that lies over the live one. Where it is erased, what lies beneath
// shows: the empty dish through a bite, the smoothie inside its glass.
class Snapshot : public RenderTarget {
public:
    // What the picture holds besides the props.
    enum class Ground {
        // The backdrop, so that it hides the whole scene beneath.
        Backdrop,
        // Nothing: the props alone, and the live scene around them.
        Clear,
    };

    // Takes the picture of the props, as they are now.
    Snapshot(const RecipeScene& scene, const std::vector<Node*>& props,
             Ground ground = Ground::Backdrop);

    // Cuts a window in the shape of a picture, at a point of the screen. Returns the box where the
    // picture draws.
    Rect cutOut(const std::string& picture, Vec2 at, double scale);
    // Cuts a window wherever a shape's pixels show, with its bottom left corner at a point.
    void cutOut(Image shape, Vec2 corner);
    // Lays a picture at a point of the screen, over what the snapshot holds there alone.
    void paintOver(const std::string& picture, Vec2 at, double scale);

private:
    using Stroke = void (RenderTarget::*)(const Sprite&);
    Rect brush(const std::string& picture, Vec2 at, double scale, Stroke stroke);
};

}  // namespace mirabun
