/*
 * Supplies the slicing scene with the banana's cuts, pictures and positions.
 */
#include "recipes/fruit_bowl/fruits/Banana.h"

namespace mirabun {

// The five cuts run from right to left, their marks going from x 509 down to 280, which makes six
// slices. The pictures carry the number 5, although the banana is 7 in `Fruit`.
Banana::Banana()
    : SlicingScene(kFruit, {.home = {382, 410},
                            .slices = "FB_screen1_fruit_5_",
                            .firstSliceZ = 6,
                            .cuts = {{{509, 442}, {512, 500}, {514, 256}, {514, 197}},
                                     {{454, 457}, {452, 500}, {455, 271}, {455, 212}},
                                     {{397, 471}, {395, 500}, {398, 282}, {398, 221}},
                                     {{333, 466}, {335, 500}, {337, 278}, {337, 219}},
                                     {{280, 448}, {279, 500}, {288, 262}, {288, 195}}},
                            .pieces = {"FB_screen1_fruit_5_7.png", {127, 81}, 1},
                            .piecesHome = {440, 380}}) {}

}  // namespace mirabun
