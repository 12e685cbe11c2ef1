/*
 * Supplies the table from which SlicingScene makes five slices for four cuts, at depths 5 down to
 * 1; the cuts must stay ordered from right to left, because the slices are numbered that way.
 */
#include "recipes/fruit_bowl/fruits/Mango.h"

namespace mirabun {

Mango::Mango()
    : SlicingScene(kFruit, {.home = {433, 414},
                            .slices = "FB_screen1_fruit_4_",
                            .firstSliceZ = 5,
                            .cuts = {{{550, 495}, {551, 526}, {556, 311}, {556, 156}},
                                     {{463, 513}, {461, 565}, {467, 344}, {467, 146}},
                                     {{379, 536}, {384, 576}, {392, 355}, {392, 149}},
                                     {{322, 525}, {322, 564}, {333, 349}, {333, 149}}},
                            .pieces = {"FB_screen1_fruit_4_14.png", {121, 87}, 0.5}}) {}

}  // namespace mirabun
