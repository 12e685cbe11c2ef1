/*
 * Sets up the eating scene with the bowl's back, the current group's fruit under a salt picture,
 * and the bowl's front.
 */
#include "recipes/fruit_bowl/Fruit_Bowl3.h"

#include "engine/Files.h"

namespace mirabun {

Fruit_Bowl3::Fruit_Bowl3()
    : EatingScene({.y = 350,
                   .back = "FB_screen3_bowl_back.png",
                   .food = {numbered("FB_screen3_bowl_fruit_", game.FruitGroup, ".png"),
                            "FB_screen3_bowl_salt.png"},
                   .front = "FB_screen3_bowl_frant.png"}) {}

}  // namespace mirabun
