#pragma once

#include "recipes/template/EatingScene.h"

namespace mirabun {

// The fruit bowl's last scene: eat it.
class Fruit_Bowl3 : public EatingScene {
public:
    Fruit_Bowl3();
};

}  // namespace mirabun
