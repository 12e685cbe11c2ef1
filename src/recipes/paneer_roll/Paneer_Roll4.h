#pragma once

#include "recipes/template/EatingScene.h"

namespace mirabun {

// The paneer roll's last scene: eat the rolls.
class Paneer_Roll4 : public EatingScene {
public:
    Paneer_Roll4();
};

}  // namespace mirabun
