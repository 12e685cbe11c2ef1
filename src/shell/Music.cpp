/*
 * Applies the stored sound switch to the background music.
 */
#include "shell/Music.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "shell/GameState.h"

namespace mirabun {

bool isSoundOn() {
    return settings().getBool(key::kSound);
}

void applySoundSwitch() {
    if (!isSoundOn()) {
        audio().pauseMusic();
    } else if (audio().hasMusic()) {
        // Resuming needs music already loaded; without it, the track starts from its beginning.
        audio().resumeMusic();
    } else {
        restartMusic();
    }
}

void restartMusic() {
    audio().playMusic("bg_sound_mirabun.mp3");
}

}  // namespace mirabun
