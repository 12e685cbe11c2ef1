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
