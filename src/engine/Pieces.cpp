/*
 * Splits the opaque pixels of a picture into connected pieces. runsOfOpaque() finds each row's
 * runs; findPieces() joins the runs that touch between neighbouring rows, then goes over them
 * again and numbers each set when it meets its first run.
 */
#include "engine/Pieces.h"

#include <numeric>

namespace mirabun {
namespace {

bool meet(const Run& one, const Run& other) {
    // The right end is exclusive: runs 0 to 3 and 3 to 5 in neighbouring rows touch only at a
    // corner, and do not meet.
    return one.left < other.right && other.left < one.right;
}

// Sets of runs that are joined, each named by one of its runs.
class Joins {
public:
    explicit Joins(size_t runs) : parent_(runs) { std::iota(parent_.begin(), parent_.end(), 0); }

    size_t root(size_t run) {
        while (parent_[run] != run) {
            // Links the run to its grandparent on the way up, which shortens later walks.
            run = parent_[run] = parent_[parent_[run]];
        }
        return run;
    }
    void join(size_t one, size_t other) { parent_[root(one)] = root(other); }

private:
    std::vector<size_t> parent_;
};

}  // namespace

Runs runsOfOpaque(const Image& picture, uint8_t leastAlpha) {
    Runs runs(picture.height);
    for (int y = 0; y < picture.height; ++y) {
        runs[y] =
            runsWhere(picture.width, [&](int x) { return picture.at(x, y).alpha >= leastAlpha; });
    }
    return runs;
}

Pieces findPieces(const Runs& runs) {
    // Where each row's runs start in the count of all runs.
    std::vector<size_t> firsts{0};
    for (const std::vector<Run>& row : runs) {
        firsts.push_back(firsts.back() + row.size());
    }
    Joins joins(firsts.back());
    for (size_t y = 1; y < runs.size(); ++y) {
        const std::vector<Run>& below = runs[y - 1];
        const std::vector<Run>& row = runs[y];
        for (size_t at = 0, under = 0; at < row.size() && under < below.size();) {
            if (meet(row[at], below[under])) {
                joins.join(firsts[y] + at, firsts[y - 1] + under);
            }
            // The run that ends first can meet nothing further right, so it is the one passed
            // over; a wide run stays to meet several.
            row[at].right < below[under].right ? ++at : ++under;
        }
    }
    Pieces pieces;
    std::vector<int> pieceOfRoot(firsts.back(), -1);
    for (size_t y = 0; y < runs.size(); ++y) {
        pieces.of.emplace_back();
        for (size_t at = 0; at < runs[y].size(); ++at) {
            int& piece = pieceOfRoot[joins.root(firsts[y] + at)];
            if (piece < 0) {
                piece = pieces.count();
                pieces.sizes.push_back(0);
            }
            pieces.of[y].push_back(piece);
            pieces.sizes[piece] += runs[y][at].right - runs[y][at].left;
        }
    }
    return pieces;
}

}  // namespace mirabun
