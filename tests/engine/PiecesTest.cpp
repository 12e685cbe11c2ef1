#include <gmock/gmock.h>

#include "engine/Pieces.h"

namespace mirabun {
namespace {

struct Drawn {
    std::vector<std::string> rows;
    std::vector<long> sizes;
};

// From the top row down, '#' for what shows, 'o' for what is too faint to count.
Image pictureOf(const std::vector<std::string>& rows) {
    Image picture{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const char pixel : *row) {
            const uint8_t alpha = pixel == '#' ? 200 : pixel == 'o' ? 10 : 0;
            picture.pixels.push_back({alpha, alpha, alpha, alpha});
        }
    }
    return picture;
}

TEST(Pieces, PixelsThatShowArePiecesTogetherOnlyWhereTheirSidesMeet) {
    const Drawn drawings[] = {
        {{"oooo", "...."}, {}},
        {{"###.", "#...", "#o##"}, {2, 5}},
        // Corners alone do not join, nor the end of a row with the start of the next.
        {{"#.", ".#"}, {1, 1}},
        {{"..#", "#.."}, {1, 1}},
        // Runs that meet below and above.
        {{"#.#.#", "#####", "..#.."}, {9}},
        // A crumb in a hole, joined by what is too faint.
        {{"#####", "#...#", "#o#.#", "#...#", "#####"}, {16, 1}},
    };
    for (const Drawn& drawn : drawings) {
        SCOPED_TRACE(testing::PrintToString(drawn.rows));
        const Runs runs = runsOfOpaque(pictureOf(drawn.rows), 100);
        const Pieces pieces = findPieces(runs);
        EXPECT_THAT(pieces.sizes, testing::UnorderedElementsAreArray(drawn.sizes));
        ASSERT_EQ(pieces.of.size(), runs.size());
        for (size_t y = 0; y < runs.size(); ++y) {
            EXPECT_EQ(pieces.of[y].size(), runs[y].size());
        }
    }
}

}  // namespace
}  // namespace mirabun
