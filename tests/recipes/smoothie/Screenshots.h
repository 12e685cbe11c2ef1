#pragma once

#include "support/Playthrough.h"

namespace mirabun {

// The smallest box around all that differs visibly between two screenshots, within an area.
inline Rect changedIn(const Rect& area, const Image& before, const Image& after) {
    Vec2 low = area.high();
    Vec2 high = area.low();
    for (double y = area.y; y < area.high().y; ++y) {
        for (double x = area.x; x < area.high().x; ++x) {
            const int column = static_cast<int>(x);
            const int row = static_cast<int>(y);
            if (difference(before.at(column, row), after.at(column, row)) > 6) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), std::max(high.y, y)};
            }
        }
    }
    return Rect::between(low, high);
}

// Expects that something has changed, and only inside the bounds.
inline void expectWithin(const Rect& changed, const Rect& bounds) {
    EXPECT_GT(changed.width, bounds.width / 2);
    EXPECT_TRUE(bounds.contains(changed.low())) << changed.x << ", " << changed.y;
    EXPECT_TRUE(bounds.contains(changed.high())) << changed.high().x << ", " << changed.high().y;
}

}  // namespace mirabun
