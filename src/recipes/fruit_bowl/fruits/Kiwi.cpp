/*
 * Fills in the data of a chopped fruit and leaves the steps to ChoppingScene; the last two points
 * of down keep x at 433, those of across keep y at 435.
 */
#include "recipes/fruit_bowl/fruits/Kiwi.h"

namespace mirabun {

Kiwi::Kiwi()
    : ChoppingScene(kFruit, {.home = {447, 414},
                             .whole = "FB_screen1_fruit_3.png",
                             .halved = "FB_screen1_fruit_3_1.png",
                             .chopped = "FB_screen1_fruit_3_2.png",
                             .carried = "FB_screen1_fruit_3_3.png",
                             .down = {{427, 504}, {438, 547}, {433, 313}, {433, 175}},
                             .across = {{326, 426}, {350, 520}, {504, 435}, {691, 435}},
                             .inBowl = {120, 98}}) {}

}  // namespace mirabun
