#pragma once

#include "recipes/template/EatingScene.h"

namespace mirabun {

// The salad's last scene: eat it.
class Salad_Level4 : public EatingScene {
public:
    Salad_Level4();
};

}  // namespace mirabun
