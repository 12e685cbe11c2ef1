#pragma once

namespace mirabun {

// The player's sound switch. It governs the music only.
bool isSoundOn();
// Pauses the music, or lets it go on from where it was, as the switch says.
void applySoundSwitch();
void restartMusic();

}  // namespace mirabun
