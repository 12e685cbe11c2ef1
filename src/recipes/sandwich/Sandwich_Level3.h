#pragma once

#include "recipes/template/EatingScene.h"

namespace mirabun {

// The sandwich's last scene: eat it.
class Sandwich_Level3 : public EatingScene {
public:
    Sandwich_Level3();
};

}  // namespace mirabun
