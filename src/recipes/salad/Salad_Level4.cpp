/*
 * Hands EatingScene a bowl of salad in three parts: back, food and front.
 */
#include "recipes/salad/Salad_Level4.h"

namespace mirabun {

Salad_Level4::Salad_Level4()
    : EatingScene({.y = 350,
                   .back = "S_screen3_bowl_back.png",
                   .food = {"S_screen3_bowl_salad.png"},
                   .front = "S_screen3_bowl_frant.png"}) {}

}  // namespace mirabun
