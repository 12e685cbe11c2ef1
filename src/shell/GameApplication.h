#pragma once

#include "engine/View.h"

namespace mirabun {

// The game's side of the app's life. A host makes one, and calls it on the main loop while an
// engine exists. Once launched, it must go before the engine does.
class GameApplication {
public:
    static constexpr ContextAttributes kContextAttributes{8, 8, 8, 8, 24, 8};

    GameApplication() = default;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication();

    // Opens a view if there is none, and shows the title screen.
    void launch();
    void enterBackground();
    void enterForeground();

private:
    bool launched_ = false;
};

}  // namespace mirabun
