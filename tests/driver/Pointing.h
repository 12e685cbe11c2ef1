#pragma once

#include "driver/Driver.h"

namespace mirabun {

// Where a hand points, as its picture shows it: at its fingertip, and for a target, along the
// finger up to 150 design units beyond it.
class Pointing {
public:
    // `unit` is the length of a design unit on the screen.
    Pointing(const NodeInfo& hand, const std::string& picture, double unit);

    Vec2 fingertip() const { return line_.front(); }
    // The topmost picture drawn under the fingertip, of those that are no hand.
    std::optional<NodeInfo> under(const std::vector<NodeInfo>& nodes) const;
    // Of the nodes whose pictures start with one of the names, the one that the fingertip is on,
    // and the point where it is pressed. If the fingertip is on something beneath them, such as the
    // table, the nearest that is seen within a fingertip's breadth counts as well.
    std::optional<std::pair<NodeInfo, Vec2>> touched(const std::vector<NodeInfo>& nodes,
                                                     const std::vector<std::string>& names) const;
    // Of the nodes whose pictures start with one of the names, the topmost that the finger points
    // at, or else one that is narrowly missed.
    std::optional<NodeInfo> nearest(const std::vector<NodeInfo>& nodes,
                                    const std::vector<std::string>& names) const;
    // The middle of the line's stretch across the node, or the point at which it passes closest.
    Vec2 pointOn(const NodeInfo& node) const;

private:
    double gapTo(const NodeInfo& node) const;

    std::vector<Vec2> line_;
    double unit_;
};

// Whether the node's picture is drawn at that point of the screen, not transparent there.
bool isDrawnAt(const NodeInfo& node, Vec2 point);

}  // namespace mirabun
