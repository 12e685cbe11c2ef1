/*
 * Configures the shared eating scene with a back picture, one food picture and an ad loader.
 */
#include "recipes/paneer_roll/Paneer_Roll4.h"

#include "shell/AdmobHelper.h"

namespace mirabun {

Paneer_Roll4::Paneer_Roll4()
    : EatingScene(
          {.y = 400, .back = "PR_screen4_plate.png", .food = {"PR_screen4_plate_paneer_roll.png"}},
          AdmobHelper::loadAdmob) {}

}  // namespace mirabun
