/*
 * Hands EatingScene a plate and one bread picture, without a front, plus an advertisement loader.
 */
#include "recipes/sandwich/Sandwich_Level3.h"

#include "shell/AdmobHelper.h"

namespace mirabun {

Sandwich_Level3::Sandwich_Level3()
    : EatingScene({.y = 407, .back = "sw3_plate.png", .food = {"sw3_bread.png"}},
                  AdmobHelper::loadAdmob) {}

}  // namespace mirabun
