#pragma once

#include <SDL.h>

#include "hosts/desktop/DesktopHost.h"
#include "shell/GameApplication.h"

namespace mirabun {

// The main loop: turns the window's events into touches, keys and the app's life, and draws.
class Window {
public:
    Window(GameApplication& application, DesktopHost& host)
        : application_(application), host_(host) {}

    // Until the game ends or the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handlePlayer(const SDL_Event& event);
    // When a message box comes up, what the player holds is let go.
    void letGoForMessage();

    GameApplication& application_;
    DesktopHost& host_;
    bool isShowingMessage_ = false;
};

}  // namespace mirabun
