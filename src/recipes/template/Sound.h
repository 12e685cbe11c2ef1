#pragma once

#include <string>

#include "engine/Action.h"

namespace mirabun {

// The effects of the cooking scenes. A loop sounds until `StopAll`.
enum class Sound {
    PourLoop = 1,
    PowderLoop = 2,
    Stir = 3,
    Whoosh = 4,
    Cut,
    Rub,
    Roll,
    Drip,
    FryLoop,
    MotorLoop,
    DrinkLoop,
    StopAll = 99,
};

void DelaySound(Sound sound);
// The same as a step of a sequence.
Action sound(Sound sound);

// One of the fifteen praise voices, at random. Returns how long it speaks, in seconds.
double onFeedBackSound();

}  // namespace mirabun
