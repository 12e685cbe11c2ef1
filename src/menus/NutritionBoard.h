#pragma once

#include "menus/ScaledLayer.h"

namespace mirabun {

// The board with the chosen dish's nutrition facts. It waits far above the screen.
Sprite* addNutritionBoard(ScaledLayer& layer, int z);

// The board's flight: down to the middle, a stay, and up again.
Action boardFlight(const ScaledLayer& layer, double staySeconds, Callback onLeave = {});

}  // namespace mirabun
