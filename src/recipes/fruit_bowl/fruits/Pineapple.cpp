/*
 * Supplies ChoppingScene with pictures and points; the last two points of down go from y 345 to
 * 146 at x 421, those of across from x 485 to 711 at y 429.
 */
#include "recipes/fruit_bowl/fruits/Pineapple.h"

namespace mirabun {

Pineapple::Pineapple()
    : ChoppingScene(kFruit, {.home = {433, 414},
                             .whole = "FB_screen1_fruit_6.png",
                             .halved = "FB_screen1_fruit_6_1.png",
                             .chopped = "FB_screen1_fruit_6_2.png",
                             .carried = "FB_screen1_fruit_6_3.png",
                             .down = {{414, 518}, {418, 547}, {421, 345}, {421, 146}},
                             .across = {{302, 427}, {320, 520}, {485, 429}, {711, 429}},
                             .inBowl = {125, 90}}) {}

}  // namespace mirabun
