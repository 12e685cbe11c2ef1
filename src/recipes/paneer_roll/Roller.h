#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The player rolls the bread flat. Every move over the marker is a stroke, and the count survives
// letting go.
class Roller : public Drag {
public:
    using Drag::Drag;

    void touchMoved(Vec2 point) override;

private:
    int stepProgress = 0;
};

}  // namespace mirabun
