#include "recipes/template/Snapshot.h"

namespace mirabun {

Snapshot::Snapshot(const RecipeScene& scene, const std::vector<Node*>& props)
    : RenderTarget(scene.visibleSize) {
    std::vector<Node*> nodes{scene.background, scene.tableTop};
    nodes.insert(nodes.end(), props.begin(), props.end());
    std::ranges::stable_sort(nodes, {}, &Node::z);
    capture(nodes);
}

void Snapshot::cutOut(const std::string& picture, Vec2 at, double scale) {
    Sprite brush(picture);
    brush.setPosition(at);
    brush.setScale(scale);
    erase(brush);
}

}  // namespace mirabun
