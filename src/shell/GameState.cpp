/*
 * Defines the state that the screens and the activity share, and builds the numbered setting keys
 * and file names.
 */
#include "shell/GameState.h"

#include "engine/Engine.h"
#include "engine/Files.h"

namespace mirabun {

GameState game;
ActivityFlags activity;

std::string key::posterCached(int slot) {
    return numbered("isWebPosterLoadedInCache", slot);
}

std::string key::posterLink(int slot) {
    return numbered("webPosterGameLink", slot);
}

std::string key::videoItem(int item) {
    return numbered("V4VC_PlayVideo", item);
}

std::string posterFile(int slot) {
    return numbered("webPoster", slot, ".png");
}

// Slots run from 1 to 5, so ten names come back. A file missing from this list counts as a
// leftover at launch.
std::vector<std::string> keptFiles() {
    std::vector<std::string> files{Engine::kSettingsFile, kPhotoFile, kMoreGamesFile,
                                   kBannerFeedFile, kSingleGameFile};
    for (int slot = 1; slot <= kPosterSlots; ++slot) {
        files.push_back(posterFile(slot));
    }
    return files;
}

}  // namespace mirabun
