#include "recipes/template/Snapshot.h"

namespace mirabun {

Snapshot::Snapshot(const RecipeScene& scene, const std::vector<Node*>& props, Ground ground)
    : RenderTarget(scene.visibleSize) {
    std::vector<Node*> nodes;
    if (ground == Ground::Backdrop) {
        nodes = {scene.background, scene.tableTop};
    }
    nodes.insert(nodes.end(), props.begin(), props.end());
    std::ranges::stable_sort(nodes, {}, &Node::z);
    capture(nodes, ground == Ground::Backdrop ? kBlack : kClear);
}

void Snapshot::cutOut(const std::string& picture, Vec2 at, double scale) {
    brush(picture, at, scale, &RenderTarget::erase);
}

void Snapshot::paintOver(const std::string& picture, Vec2 at, double scale) {
    brush(picture, at, scale, &RenderTarget::paintOver);
}

void Snapshot::brush(const std::string& picture, Vec2 at, double scale, Stroke stroke) {
    Sprite brush(picture);
    brush.setPosition(at);
    brush.setScale(scale);
    (this->*stroke)(brush);
}

}  // namespace mirabun
