/*
 * Gives SlicingScene three cuts and hence four slices, of which the first three are pushed aside
 * by 60, 40 and 20 before the picture of the pieces replaces them all.
 */
#include "recipes/fruit_bowl/fruits/Watermalon.h"

namespace mirabun {

Watermalon::Watermalon()
    : SlicingScene(kFruit, {.home = {458, 422},
                            .slices = "FB_screen1_fruit_7_",
                            .firstSliceZ = 5,
                            .cuts = {{{510, 472}, {510, 521}, {512, 296}, {512, 150}},
                                     {{458, 499}, {455, 557}, {459, 320}, {459, 150}},
                                     {{412, 463}, {410, 512}, {416, 278}, {416, 148}}},
                            .pieces = {"FB_screen1_fruit_7_5.png", {121, 87}, 1}}) {}

}  // namespace mirabun
