#pragma once

#include "driver/Driver.h"

namespace mirabun {

// Where a hand points, as its picture shows it: along the finger, up to 150 design units beyond its
// tip.
class Pointing {
public:
    // `unit` is the length of a design unit on the screen.
    Pointing(const NodeInfo& hand, const std::string& picture, double unit);

    Vec2 fingertip() const { return line_.front(); }
    // Of the nodes whose pictures start with one of the names, the topmost that is pointed at, or
    // else one that is narrowly missed.
    std::optional<NodeInfo> nearest(const std::vector<NodeInfo>& nodes,
                                    const std::vector<std::string>& names) const;
    // The middle of the line's stretch across the node, or the point at which it passes closest.
    Vec2 pointOn(const NodeInfo& node) const;

private:
    double gapTo(const NodeInfo& node) const;

    std::vector<Vec2> line_;
    double unit_;
};

}  // namespace mirabun
