#pragma once

#include <vector>

#include "engine/Image.h"

namespace mirabun {

// Pixels side by side in a row, from `left` up to `right`.
struct Run {
    int left = 0;
    int right = 0;

    bool operator==(const Run&) const = default;
};

// Runs of pixels, row by row from the bottom, and in each row from the left, apart.
using Runs = std::vector<std::vector<Run>>;

// The runs of the pixels of a row, of a width, at which a test holds.
template <class Test>
std::vector<Run> runsWhere(int width, Test holds) {
    std::vector<Run> runs;
    for (int x = 0; x < width; ++x) {
        if (!holds(x)) {
            continue;
        }
        if (runs.empty() || runs.back().right < x) {
            runs.push_back({x, x});
        }
        runs.back().right = x + 1;
    }
    return runs;
}

// The runs of the pixels of a picture that are at least as opaque as given.
Runs runsOfOpaque(const Image& picture, uint8_t leastAlpha);

// The pieces that runs of pixels make: parts each joined within itself by the sides of its pixels,
// and apart from the others.
struct Pieces {
    // The piece of each run of each row, counted from 0.
    std::vector<std::vector<int>> of;
    // The number of pixels in each piece.
    std::vector<long> sizes;

    int count() const { return static_cast<int>(sizes.size()); }
};

Pieces findPieces(const Runs& runs);

}  // namespace mirabun
