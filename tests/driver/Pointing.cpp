#include "driver/Pointing.h"

namespace mirabun {
namespace {

// In design units.
constexpr int kGaze = 150;
constexpr double kNarrowMiss = 60;

// The point of a hand's upper half that lies furthest from the picture's centre.
Vec2 findFingertip(const Image& hand) {
    const Vec2 centre = Size(hand.width, hand.height).centre();
    Vec2 tip = centre;
    for (int y = hand.height / 2; y < hand.height; ++y) {
        for (int x = 0; x < hand.width; ++x) {
            const Vec2 point{x + 0.5, y + 0.5};
            if (hand.at(x, y).alpha == UINT8_MAX &&
                (point - centre).length() > (tip - centre).length()) {
                tip = point;
            }
        }
    }
    return tip;
}

Vec2 fingertipOf(const std::string& picture) {
    static std::map<std::string, Vec2> tips;
    if (!tips.contains(picture)) {
        tips[picture] = findFingertip(Image::load(engine().assetPath(picture)).value());
    }
    return tips[picture];
}

double gap(Vec2 point, const NodeInfo& node) {
    return (node.drawn.nearestTo(point) - point).length();
}

}  // namespace

Pointing::Pointing(const NodeInfo& hand, const std::string& picture, double unit) : unit_(unit) {
    const Vec2 tip = hand.toWorld(fingertipOf(picture));
    const Vec2 finger = tip - hand.box.centre();
    for (int ahead = 0; ahead <= kGaze; ++ahead) {
        line_.push_back(tip + finger * (ahead * unit / finger.length()));
    }
}

double Pointing::gapTo(const NodeInfo& node) const {
    return gap(pointOn(node), node);
}

std::optional<NodeInfo> Pointing::nearest(const std::vector<NodeInfo>& nodes,
                                          const std::vector<std::string>& names) const {
    std::optional<NodeInfo> found;
    double leastGap = kNarrowMiss * unit_;
    for (const NodeInfo& node : nodes) {
        const auto isNamed = [&](const std::string& name) {
            return node.picture.starts_with(name);
        };
        if (std::ranges::any_of(names, isNamed) && gapTo(node) <= leastGap) {
            leastGap = gapTo(node);
            found = node;
        }
    }
    return found;
}

Vec2 Pointing::pointOn(const NodeInfo& node) const {
    const auto gapToNode = [&](Vec2 point) { return gap(point, node); };
    const Vec2 first = *std::ranges::min_element(line_, {}, gapToNode);
    const Vec2 last = *std::ranges::min_element(line_.rbegin(), line_.rend(), {}, gapToNode);
    return mix(first, last, 0.5);
}

}  // namespace mirabun
