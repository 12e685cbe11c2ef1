/*
 * Fills in the berry table for the blueberry, whose pictures are numbered 1 although `Fruit` has
 * it as 4.
 */
#include "recipes/fruit_bowl/fruits/BlueBerry.h"

namespace mirabun {

BlueBerry::BlueBerry()
    : BerryScene(kFruit, {.home = {442, 407},
                          .whole = "FB_screen1_fruit_1.png",
                          .halved = "FB_screen1_fruit_1_1.png",
                          .secondInBowl = {156, 88}}) {}

}  // namespace mirabun
