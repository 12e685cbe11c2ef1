#include "shell/GameState.h"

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

}  // namespace mirabun
