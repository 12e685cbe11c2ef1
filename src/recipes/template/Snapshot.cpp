/*
 * Gathers scene nodes into one offscreen picture in drawing order, then erases from it or paints
 * on it with temporary sprites as brushes.
 */
#include "recipes/template/Snapshot.h"

namespace mirabun {

Snapshot::Snapshot(const RecipeScene& scene, const std::vector<Node*>& props, Ground ground)
    : RenderTarget(scene.visibleSize) {
    std::vector<Node*> nodes;
    if (ground == Ground::Backdrop) {
        nodes = {scene.background, scene.tableTop};
    }
    nodes.insert(nodes.end(), props.begin(), props.end());
    // Stable, so props of equal z keep the order they came in, and the background and table top
    // stay under props that share their z.
    std::ranges::stable_sort(nodes, {}, &Node::z);
    capture(nodes, ground == Ground::Backdrop ? kBlack : kClear);
}

Rect Snapshot::cutOut(const std::string& picture, Vec2 at, double scale) {
    return brush(picture, at, scale, &RenderTarget::erase);
}

void Snapshot::cutOut(Image shape, Vec2 corner) {
    const Size size{static_cast<double>(shape.width), static_cast<double>(shape.height)};
    Sprite brush(std::make_shared<Texture>(std::move(shape)));
    // The brush is placed by its middle: a 100 by 60 shape with its corner at (10, 20) is centred
    // at (60, 50).
    brush.setPosition(corner + size.centre());
    erase(brush);
}

void Snapshot::paintOver(const std::string& picture, Vec2 at, double scale) {
    brush(picture, at, scale, &RenderTarget::paintOver);
}

Rect Snapshot::brush(const std::string& picture, Vec2 at, double scale, Stroke stroke) {
    Sprite brush(picture);
    brush.setPosition(at);
    brush.setScale(scale);
    (this->*stroke)(brush);
    return brush.drawnBox();
}

}  // namespace mirabun
