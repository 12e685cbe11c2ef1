#pragma once

#include <string>

#include "engine/Action.h"

namespace mirabun {

// What sets up the shared state of a scene and goes to it; empty if there is no such scene or
// variant. Variant 0 is the scene's first.
Callback routeTo(const std::string& sceneClass, int variant);

}  // namespace mirabun
