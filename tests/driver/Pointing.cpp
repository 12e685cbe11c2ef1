/*
 * Finds what a hand points at by reading the pixels of the pictures themselves. The constructor
 * takes the fingertip from the hand's picture, carries it to the screen and lays a line of points
 * beyond it; the queries then compare that line with a list of nodes. That list must run from back
 * to front, since the last match counts as the topmost. Pressing goes by seen pixels, while aiming
 * at a target goes by the drawn area alone. Silhouettes and fingertips are worked out once for
 * each picture name and kept for the rest of the run.
 */
#include "driver/Pointing.h"

namespace mirabun {
namespace {

// In design units.
constexpr int kGaze = 150;
// The furthest that the line may pass from a node's drawn area and still count as pointing at it.
constexpr double kNarrowMiss = 60;
// The radius of the search around a fingertip that is on no tool itself.
constexpr double kFingertipBreadth = 40;
// Fainter pixels are not seen as part of a thing.
constexpr uint8_t kSeenAlpha = 128;

// The point of a hand's upper half that lies furthest from the picture's centre.
Vec2 findFingertip(const Image& hand) {
    // Rows count upwards here, so the upper half starts at height / 2. Distances are taken from
    // pixel centres, hence the added 0.5.
    const Vec2 centre = Size(hand.width, hand.height).centre();
    Vec2 tip = centre;
    for (int y = hand.height / 2; y < hand.height; ++y) {
        for (int x = 0; x < hand.width; ++x) {
            const Vec2 point{x + 0.5, y + 0.5};
            // Only fully opaque pixels count, so a soft edge or a shadow cannot pass for the tip.
            // Of equally distant pixels the first one stays.
            if (hand.at(x, y).alpha == UINT8_MAX &&
                (point - centre).length() > (tip - centre).length()) {
                tip = point;
            }
        }
    }
    return tip;
}

// Where a picture is seen, as the runs of seen pixels in each row. A player looks at every picture
// of every dish, and keeps only this of each.
class Silhouette {
public:
    // Stores the x at which each row changes between unseen and seen. A row 8 wide with pixels 2,
    // 3, 4 and 7 seen gives the edges 2, 5, 7, 8.
    explicit Silhouette(const Image& picture) : width_(picture.width) {
        for (int y = 0; y < picture.height; ++y) {
            bool wasSeen = false;
            for (int x = 0; x < picture.width; ++x) {
                const bool seen = picture.at(x, y).alpha >= kSeenAlpha;
                if (seen != wasSeen) {
                    edges_.push_back(static_cast<uint16_t>(x));
                }
                wasSeen = seen;
            }
            // A run that reaches the right border has no change to end it, so the width closes it.
            // This keeps the number of edges in a row even, which isSeenAt() relies on.
            if (wasSeen) {
                edges_.push_back(static_cast<uint16_t>(picture.width));
            }
            rowEnds_.push_back(static_cast<uint32_t>(edges_.size()));
        }
    }

    // Counts the edges at or before x: an odd count means inside a run. With the edges 2, 5, 7, 8,
    // x = 4 has one and is seen, x = 5 has two and is not.
    bool isSeenAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= std::ssize(rowEnds_)) {
            return false;
        }
        // A row begins where the one below it ends, so an empty row has first equal to last and
        // counts zero edges.
        const auto first = edges_.begin() + (y == 0 ? 0 : rowEnds_[y - 1]);
        const auto last = edges_.begin() + rowEnds_[y];
        // Each run starts at an even edge and ends before the next.
        return (std::upper_bound(first, last, x) - first) % 2 == 1;
    }

private:
    // An edge can equal the picture's width, so the largest width must itself fit into 16 bits.
    static_assert(kMaxImageSide <= UINT16_MAX);

    int width_;
    std::vector<uint16_t> edges_;
    std::vector<uint32_t> rowEnds_;
};

// Null for what is not a picture file, such as a label or a snapshot.
const Silhouette* silhouetteOf(const std::string& name) {
    // A name without a picture is kept as an empty entry, so loading is not tried again. The
    // returned pointers stay valid because a map does not move its elements when it grows.
    static std::map<std::string, std::optional<Silhouette>> silhouettes;
    if (!silhouettes.contains(name)) {
        const std::optional<Image> picture =
            name.empty() ? std::nullopt : Image::load(engine().assetPath(name));
        silhouettes[name] = picture ? std::optional<Silhouette>(*picture) : std::nullopt;
    }
    const std::optional<Silhouette>& silhouette = silhouettes[name];
    return silhouette ? &*silhouette : nullptr;
}

// Unlike silhouetteOf(), this needs the picture to load: value() throws if it does not.
Vec2 fingertipOf(const std::string& picture) {
    static std::map<std::string, Vec2> tips;
    if (!tips.contains(picture)) {
        tips[picture] = findFingertip(Image::load(engine().assetPath(picture)).value());
    }
    return tips[picture];
}

// Measured to the drawn area, transparent parts included, so it can be smaller than the distance
// to the nearest seen pixel.
double gap(Vec2 point, const NodeInfo& node) {
    return (node.drawn.nearestTo(point) - point).length();
}

bool isHand(const NodeInfo& node) {
    return node.picture.starts_with("Indication_Hand");
}

// The index of the topmost node drawn at the point, the hand aside; -1 if there is none.
std::ptrdiff_t topmostAt(const std::vector<NodeInfo>& nodes, Vec2 point) {
    // The index is signed so that an empty list, or one without a match, ends at -1.
    std::ptrdiff_t index = std::ssize(nodes) - 1;
    while (index >= 0 && (isHand(nodes[index]) || !isDrawnAt(nodes[index], point))) {
        --index;
    }
    return index;
}

// The point nearest to the given one, within the radius, at which the node is the topmost that is
// seen. It looks on a grid of one pixel.
std::optional<Vec2> nearestSeen(const std::vector<NodeInfo>& nodes, std::ptrdiff_t index,
                                Vec2 point, double radius) {
    std::optional<Vec2> nearest;
    // No seen pixel can be nearer than the drawn area, so a distant node is dropped before the
    // costly grid search.
    if (gap(point, nodes[index]) > radius) {
        return nearest;
    }
    const auto reach = static_cast<int>(radius);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2 offset{static_cast<double>(x), static_cast<double>(y)};
            const bool isNearer = !nearest || offset.length() < (*nearest - point).length();
            // The grid is a square, and the length test cuts it to a disc: with a radius of 12,
            // the corner (12, 12) is about 17 away and drops out. The cheap tests come first, the
            // walk through all nodes last.
            if (offset.length() <= radius && isNearer && isDrawnAt(nodes[index], point + offset) &&
                topmostAt(nodes, point + offset) == index) {
                nearest = point + offset;
            }
        }
    }
    return nearest;
}

}  // namespace

// A node without a picture file, such as a label, is never drawn in this sense and so does not
// hide what lies beneath it.
bool isDrawnAt(const NodeInfo& node, Vec2 point) {
    const Silhouette* silhouette = silhouetteOf(node.picture);
    if (!silhouette || !node.drawn.contains(point)) {
        return false;
    }
    // The point is taken back into the picture's own pixels. Flooring sends -0.5 to -1, which is
    // rejected; a plain cast would make it pixel 0.
    const Vec2 at = node.toWorld.undo(point);
    return silhouette->isSeenAt(static_cast<int>(std::floor(at.x)),
                                static_cast<int>(std::floor(at.y)));
}

// The finger's direction runs from the middle of the hand's box to the tip, so the two must not
// coincide. Points lie one design unit apart: at a unit of 2, the last is 300 screen units beyond
// the tip. The first is the tip itself, which fingertip() returns.
Pointing::Pointing(const NodeInfo& hand, const std::string& picture, double unit) : unit_(unit) {
    const Vec2 tip = hand.toWorld(fingertipOf(picture));
    const Vec2 finger = tip - hand.box.centre();
    for (int ahead = 0; ahead <= kGaze; ++ahead) {
        line_.push_back(tip + finger * (ahead * unit / finger.length()));
    }
}

std::optional<NodeInfo> Pointing::under(const std::vector<NodeInfo>& nodes) const {
    const std::ptrdiff_t top = topmostAt(nodes, fingertip());
    return top < 0 ? std::nullopt : std::optional(nodes[top]);
}

std::optional<std::pair<NodeInfo, Vec2>> Pointing::touched(
    const std::vector<NodeInfo>& nodes, const std::vector<std::string>& names) const {
    const auto isTool = [&](const NodeInfo& node) {
        return !isHand(node) && std::ranges::any_of(names, [&](const std::string& name) {
            return node.picture.starts_with(name);
        });
    };
    const std::ptrdiff_t top = topmostAt(nodes, fingertip());
    if (top >= 0 && isTool(nodes[top])) {
        return std::pair(nodes[top], fingertip());
    }
    std::optional<std::pair<NodeInfo, Vec2>> found;
    double leastGap = kFingertipBreadth * unit_;
    // Only nodes above the one under the fingertip are tried; if nothing is under it, top is -1
    // and all are. Each find shrinks the radius, so a later one must be at least as near.
    for (std::ptrdiff_t above = std::ssize(nodes) - 1; above > top; --above) {
        if (!isTool(nodes[above])) {
            continue;
        }
        if (const std::optional<Vec2> seen = nearestSeen(nodes, above, fingertip(), leastGap)) {
            leastGap = (*seen - fingertip()).length();
            found = std::pair(nodes[above], *seen);
        }
    }
    return found;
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
        // At equal gaps the later node wins, so of two nodes that the line crosses the upper one
        // is taken. A node 30 units off lowers the limit from 60 to 30 for those that follow.
        if (std::ranges::any_of(names, isNamed) && gapTo(node) <= leastGap) {
            leastGap = gapTo(node);
            found = node;
        }
    }
    return found;
}

// min_element returns the first of equal minima, so searching from both ends gives both ends of
// the closest stretch. If the line is inside the node from point 20 to point 60, the result is
// point 40; a single closest point is its own middle.
Vec2 Pointing::pointOn(const NodeInfo& node) const {
    const auto gapToNode = [&](Vec2 point) { return gap(point, node); };
    const Vec2 first = *std::ranges::min_element(line_, {}, gapToNode);
    const Vec2 last = *std::ranges::min_element(line_.rbegin(), line_.rend(), {}, gapToNode);
    return mix(first, last, 0.5);
}

}  // namespace mirabun
