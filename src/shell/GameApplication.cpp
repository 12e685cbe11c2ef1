#include "shell/GameApplication.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "shell/GameState.h"
#include "shell/Music.h"
#include "shell/ScreenManager.h"

namespace mirabun {
namespace {

// The rewarded items are locked again at every launch, up to this one.
constexpr int kLastVideoItem = 100;

void detectOrientation() {
    const Size size = engine().visibleSize();
    game.deviceOrientation =
        size.width > size.height ? Orientation::Landscape : Orientation::Portrait;
    logDebug("%s", game.isLandscape() ? "Landscape" : "Portrait");
}

void prepareSettings() {
    if (!settings().getBool(key::kDefaultsWritten)) {
        settings().setInt(key::kPosterTurn, 1);
        settings().setBool(key::kSound, true);
        settings().setBool(key::kDefaultsWritten, true);
    }
    for (int item = 0; item <= kLastVideoItem; ++item) {
        settings().setBool(key::videoItem(item), false);
    }
}

}  // namespace

GameApplication::~GameApplication() {
    if (launched_) {
        settings().flush();
        audio().shutDown();
        // The state holds textures, which must go before the view.
        game = {};
    }
}

void GameApplication::launch() {
    if (!engine().view()) {
        engine().openView("My Game", kContextAttributes, WindowSize::Exact);
    }
    launched_ = true;
    // Before the game writes any of its files.
    removeLeftovers(engine().writableFolder(), keptFiles());
    detectOrientation();
    prepareSettings();
    game.bannerAdLocation = BannerPlace::Bottom;
    game.isDebug = false;
    game.isAdActive = true;
    ScreenManager::onSplash();
}

void GameApplication::enterBackground() {
    engine().stop();
    // The app may be ended in the background without a word.
    settings().flush();
    audio().pauseMusic();
    // Effects are never taken up again.
    audio().stopEffects();
}

void GameApplication::enterForeground() {
    engine().resume();
    applySoundSwitch();
}

}  // namespace mirabun
