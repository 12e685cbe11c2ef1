#include "recipes/template/Leftovers.h"

#include <cmath>

namespace mirabun {
namespace {

// The least opacity of food that a child sees on a dish.
constexpr uint8_t kShowingAlpha = 16;
// Where the food is drawn solid, and not as its shadow or soft edge. Only there are its pieces
// joined: a wisp of shadow holds nothing together.
constexpr uint8_t kSolidAlpha = 128;
// In square design units: what a bite cuts off a piece and is no larger goes with it, as a bite
// would take it, and what a bite leaves of a piece that is smaller than a crumb, a quarter of that,
// goes too. A larger part that it cuts off is left on the dish as a piece of its own.
constexpr double kBiteArea = 10000;
constexpr double kCrumbArea = kBiteArea / 4;
// How far the shadow of a piece reaches from where the piece is solid, along the shadow, how far
// its soft edge reaches from there, and how far the faintest edge reaches beyond what shows, in
// design units.
constexpr double kShadowReach = 20;
constexpr double kSoftEdge = 2;
constexpr double kFringe = 2;
constexpr Pixel kCut{255, 255, 255, 255};

// A pixel a byte, from the bottom row.
struct Mask {
    int width = 0;
    std::vector<uint8_t> set;

    int height() const { return width == 0 ? 0 : static_cast<int>(set.size()) / width; }
    uint8_t& at(int x, int y) { return set[static_cast<size_t>(y) * width + x]; }
    uint8_t at(int x, int y) const { return set[static_cast<size_t>(y) * width + x]; }
};

// The runs within a box, from its bottom left.
Mask maskOf(const Runs& runs, const PixelBox& box) {
    Mask mask{box.right - box.left, std::vector<uint8_t>(box.area())};
    for (int y = 0; y < mask.height(); ++y) {
        for (const Run& run : runs[box.bottom + y]) {
            for (int x = std::max(run.left, box.left); x < std::min(run.right, box.right); ++x) {
                mask.at(x - box.left, y) = 1;
            }
        }
    }
    return mask;
}

Mask transposed(const Mask& mask) {
    Mask turned{mask.height(), std::vector<uint8_t>(mask.set.size())};
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width; ++x) {
            turned.at(x, y) = mask.at(y, x);
        }
    }
    return turned;
}

// Sets each pixel that lies within `reach` of a set one along its row.
Mask grownAlongRows(Mask mask, int reach) {
    for (int y = 0; y < mask.height(); ++y) {
        int last = -reach - 1;
        std::vector<uint8_t> near(mask.width);
        for (int x = 0; x < mask.width; ++x) {
            last = mask.at(x, y) != 0 ? x : last;
            near[x] = x - last <= reach;
        }
        last = mask.width + reach;
        for (int x = mask.width - 1; x >= 0; --x) {
            last = mask.at(x, y) != 0 ? x : last;
            mask.at(x, y) = near[x] || last - x <= reach;
        }
    }
    return mask;
}

// Sets each pixel that lies within a square of `reach` about a set one.
Mask grown(Mask mask, int reach) {
    return transposed(grownAlongRows(transposed(grownAlongRows(std::move(mask), reach)), reach));
}

// A distance, or a step beyond a neighbour's, whichever is nearer.
uint8_t nearer(uint8_t distance, uint8_t neighbour) {
    return std::min(distance, static_cast<uint8_t>(neighbour + 1));
}

// Takes into each pixel of a row what the pixels next to it in a row beside it have.
void passOn(const uint8_t* beside, uint8_t* row, int width) {
    const int last = width - 1;
    row[0] = nearer(row[0], std::min(beside[0], beside[std::min(1, last)]));
    for (int x = 1; x < last; ++x) {
        row[x] = nearer(row[x], std::min(std::min(beside[x - 1], beside[x]), beside[x + 1]));
    }
    row[last] = nearer(row[last], std::min(beside[last], beside[std::max(last - 1, 0)]));
}

// How far each pixel lies from a set one, in steps to any of its eight neighbours, and no more than
// `most`: each row takes what the row below has and then what its pixels to the left have, and
// then, from the top, what the row above has and its pixels to the right.
Mask distancesFrom(const Mask& from, int most) {
    Mask distances{from.width, std::vector<uint8_t>(from.set.size())};
    const auto farthest = static_cast<uint8_t>(std::min(most, 254));
    for (size_t pixel = 0; pixel < from.set.size(); ++pixel) {
        distances.set[pixel] = from.set[pixel] != 0 ? 0 : farthest;
    }
    const int width = distances.width;
    for (int y = 0; y < distances.height(); ++y) {
        uint8_t* row = &distances.at(0, y);
        if (y > 0) {
            passOn(row - width, row, width);
        }
        for (int x = 1; x < width; ++x) {
            row[x] = nearer(row[x], row[x - 1]);
        }
    }
    for (int y = distances.height() - 1; y >= 0; --y) {
        uint8_t* row = &distances.at(0, y);
        if (y + 1 < distances.height()) {
            passOn(row + width, row, width);
        }
        for (int x = width - 2; x >= 0; --x) {
            row[x] = nearer(row[x], row[x + 1]);
        }
    }
    return distances;
}

// The pixels that a path through the pixels of `through`, from side to side, leads to from a set
// pixel within `steps` steps.
Mask reachedFrom(const Mask& from, const Mask& through, int steps) {
    Mask reached = from;
    std::vector<int> open;
    for (int pixel = 0; pixel < std::ssize(from.set); ++pixel) {
        if (from.set[pixel] != 0) {
            open.push_back(pixel);
        }
    }
    for (int step = 0; step < steps && !open.empty(); ++step) {
        std::vector<int> next;
        const auto reach = [&](int pixel) {
            if (through.set[pixel] != 0 && reached.set[pixel] == 0) {
                reached.set[pixel] = 1;
                next.push_back(pixel);
            }
        };
        for (const int pixel : open) {
            const int x = pixel % from.width;
            if (x > 0) {
                reach(pixel - 1);
            }
            if (x + 1 < from.width) {
                reach(pixel + 1);
            }
            if (pixel >= from.width) {
                reach(pixel - from.width);
            }
            if (pixel + from.width < std::ssize(from.set)) {
                reach(pixel + from.width);
            }
        }
        open = std::move(next);
    }
    return reached;
}

PixelBox grownBy(const PixelBox& box, int reach) {
    return {box.left - reach, box.bottom - reach, box.right + reach, box.top + reach};
}

PixelBox movedBy(const PixelBox& box, int x, int y) {
    return {box.left + x, box.bottom + y, box.right + x, box.top + y};
}

// Takes the runs of the row that lie in a span out, and puts others in.
std::vector<Run> spliced(const std::vector<Run>& row, Run span, const std::vector<Run>& inside) {
    std::vector<Run> parts;
    for (const Run& run : row) {
        if (run.left < span.left) {
            parts.push_back({run.left, std::min(run.right, span.left)});
        }
        if (run.right > span.right) {
            parts.push_back({std::max(run.left, span.right), run.right});
        }
    }
    for (const Run& run : inside) {
        parts.push_back({run.left + span.left, run.right + span.left});
    }
    std::ranges::sort(parts, {}, &Run::left);
    std::vector<Run> joined;
    for (const Run& run : parts) {
        if (!joined.empty() && joined.back().right >= run.left) {
            joined.back().right = std::max(joined.back().right, run.right);
        } else {
            joined.push_back(run);
        }
    }
    return joined;
}

}  // namespace

Leftovers::Leftovers(Snapshot& food, const Rect& box, double scale)
    : food_(food),
      box_(PixelBox::around(box).overlap(
          PixelBox::around({0, 0, food.size().width, food.size().height}))),
      bitePixels_(kBiteArea * scale * scale),
      crumbPixels_(kCrumbArea * scale * scale),
      shadowPixels_(static_cast<int>(std::ceil(kShadowReach * scale))),
      softEdgePixels_(static_cast<int>(std::ceil(kSoftEdge * scale))),
      fringePixels_(static_cast<int>(std::ceil(kFringe * scale))),
      solid_(std::max(box_.top - box_.bottom, 0)),
      shows_(solid_.size()) {
    look(whole());
    wasSolid_ = solid_;
    pieces_ = findPieces(solid_);
    untouchedDistances_ = distancesFrom(maskOf(solid_, whole()), shadowPixels_).set;
}

void Leftovers::eat(const Rect& bitten) {
    const PixelBox part =
        movedBy(PixelBox::around(bitten), -box_.left, -box_.bottom).overlap(whole());
    look(part);
    const Pieces now = findPieces(solid_);
    cutAway(part, takeOut(now, partsToEat(now)));
    wasSolid_ = solid_;
    pieces_ = findPieces(solid_);
}

void Leftovers::look(const PixelBox& part) {
    if (part.isEmpty()) {
        return;
    }
    const Image seen = food_.read(movedBy(part, box_.left, box_.bottom));
    const Runs solid = runsOfOpaque(seen, kSolidAlpha);
    const Runs shows = runsOfOpaque(seen, kShowingAlpha);
    for (int y = part.bottom; y < part.top; ++y) {
        solid_[y] = spliced(solid_[y], {part.left, part.right}, solid[y - part.bottom]);
        shows_[y] = spliced(shows_[y], {part.left, part.right}, shows[y - part.bottom]);
    }
}

std::vector<bool> Leftovers::partsToEat(const Pieces& now) const {
    // The piece that each part was of before the bite; none for an edge that has come to show.
    std::vector<int> pieceOf(now.count(), -1);
    for (size_t y = 0; y < solid_.size(); ++y) {
        const std::vector<Run>& was = wasSolid_[y];
        for (size_t at = 0, old = 0; at < solid_[y].size() && old < was.size();) {
            const Run& run = solid_[y][at];
            if (int& piece = pieceOf[now.of[y][at]];
                piece < 0 && run.left < was[old].right && was[old].left < run.right) {
                piece = pieces_.of[y][old];
            }
            run.right < was[old].right ? ++at : ++old;
        }
    }
    std::vector<long> left(pieces_.count());
    std::vector<int> largest(pieces_.count(), -1);
    for (int part = 0; part < now.count(); ++part) {
        if (const int piece = pieceOf[part]; piece >= 0) {
            left[piece] += now.sizes[part];
            if (largest[piece] < 0 || now.sizes[part] > now.sizes[largest[piece]]) {
                largest[piece] = part;
            }
        }
    }
    std::vector<bool> eaten(now.count());
    for (int part = 0; part < now.count(); ++part) {
        const int piece = pieceOf[part];
        if (piece < 0) {
            eaten[part] = true;
            continue;
        }
        const auto size = static_cast<double>(now.sizes[part]);
        const bool cutOff = part != largest[piece] && size <= bitePixels_;
        eaten[part] = left[piece] < pieces_.sizes[piece] && (cutOff || size < crumbPixels_);
    }
    return eaten;
}

Runs Leftovers::takeOut(const Pieces& now, const std::vector<bool>& eaten) {
    Runs taken(solid_.size());
    for (size_t y = 0; y < solid_.size(); ++y) {
        std::vector<Run> kept;
        for (size_t at = 0; at < solid_[y].size(); ++at) {
            (eaten[now.of[y][at]] ? taken[y] : kept).push_back(solid_[y][at]);
        }
        solid_[y] = std::move(kept);
    }
    return taken;
}

// Within the part and the runs eaten, and as far as a shadow reaches about them: what is eaten,
// the shadow that is left of no solid piece, and whatever fades out beyond the food left.
void Leftovers::cutAway(PixelBox part, const Runs& eaten) {
    for (int y = 0; y < std::ssize(eaten); ++y) {
        for (const Run& run : eaten[y]) {
            part = part.join({run.left, y, run.right, y + 1});
        }
    }
    if (part.isEmpty()) {
        return;
    }
    const PixelBox cut = grownBy(part, shadowPixels_).overlap(whole());
    const PixelBox looked = grownBy(cut, shadowPixels_).overlap(whole());
    const Mask shows = maskOf(shows_, looked);
    const Mask gone = maskOf(eaten, looked);
    const Mask solid = maskOf(solid_, looked);
    // The shadows and soft edges that are left lie by what is left solid, and no farther from it
    // than the untouched dish had them, or than a soft edge reaches: where the food that one lay
    // by is eaten, it does not reach out alone from what is left.
    const Mask fromSolid = distancesFrom(solid, shadowPixels_);
    Mask shadow = shows;
    for (int y = 0; y < shadow.height(); ++y) {
        for (int x = 0; x < shadow.width; ++x) {
            const int farthest = std::max<int>(
                softEdgePixels_, untouchedDistance(x + looked.left, y + looked.bottom));
            shadow.at(x, y) =
                shows.at(x, y) != 0 && gone.at(x, y) == 0 && fromSolid.at(x, y) <= farthest;
        }
    }
    const Mask kept = reachedFrom(solid, shadow, shadowPixels_);
    const Mask nearKept = grown(kept, fringePixels_);
    Image shape{cut.right - cut.left, cut.top - cut.bottom,
                std::vector<Pixel>(static_cast<size_t>(cut.area()))};
    Mask left{shape.width, std::vector<uint8_t>(shape.pixels.size())};
    bool any = false;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int lx = x + cut.left - looked.left;
            const int ly = y + cut.bottom - looked.bottom;
            left.at(x, y) = kept.at(lx, ly) != 0 && shows.at(lx, ly) != 0;
            if (kept.at(lx, ly) == 0 && (shows.at(lx, ly) != 0 || nearKept.at(lx, ly) == 0)) {
                shape.row(y)[x] = kCut;
                any = true;
            }
        }
    }
    for (int y = 0; y < shape.height; ++y) {
        shows_[cut.bottom + y] =
            spliced(shows_[cut.bottom + y], {cut.left, cut.right},
                    runsWhere(left.width, [&](int x) { return left.at(x, y) != 0; }));
    }
    if (any) {
        food_.cutOut(std::move(shape), {static_cast<double>(box_.left + cut.left),
                                        static_cast<double>(box_.bottom + cut.bottom)});
    }
}

}  // namespace mirabun
