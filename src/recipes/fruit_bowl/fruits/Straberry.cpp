/*
 * Hands ChoppingScene its pictures and points, with a fruitHint of its own; that entry must stay
 * between across and inBowl, because designated initializers have to follow the order of the
 * fields.
 */
#include "recipes/fruit_bowl/fruits/Straberry.h"

namespace mirabun {

Straberry::Straberry()
    : ChoppingScene(kFruit, {.home = {470, 401},
                             .whole = "FB_screen1_fruit_8.png",
                             .halved = "FB_screen1_fruit_8_1.png",
                             .chopped = "FB_screen1_fruit_8_2.png",
                             .carried = "FB_screen1_fruit_8_7.png",
                             .down = {{469, 523}, {464, 573}, {473, 333}, {459, 125}},
                             .across = {{366, 403}, {365, 508}, {545, 416}, {741, 416}},
                             .fruitHint = {460, 566},
                             .inBowl = {125, 90}}) {}

}  // namespace mirabun
