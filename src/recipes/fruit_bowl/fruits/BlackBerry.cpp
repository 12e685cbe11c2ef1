/*
 * Fills in the berry table for the blackberry, whose pictures are numbered 2 although `Fruit` has
 * it as 6.
 */
#include "recipes/fruit_bowl/fruits/BlackBerry.h"

namespace mirabun {

BlackBerry::BlackBerry()
    : BerryScene(kFruit, {.home = {437, 409},
                          .whole = "FB_screen1_fruit_2.png",
                          .halved = "FB_screen1_fruit_2_1.png",
                          .secondInBowl = {150, 88}}) {}

}  // namespace mirabun
