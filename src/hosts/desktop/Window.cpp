#include "hosts/desktop/Window.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "hosts/desktop/Pointer.h"

namespace mirabun {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Asked by this signal, the game keeps what a whole redraw of the frame that the window shows would
// show, and stops until it is continued, so that a test can hold the window against it. It is kept
// as a portable arbitrary map of colour and alpha, top row first.
constexpr int kWholeRedrawSignal = SIGUSR1;
constexpr const char* kWholeRedrawFile = "whole.pam";

// Asked by this signal, the desktop shares the photo as Share does on the final screen, so that a
// test can try what it then shows without making a dish first.
constexpr int kShareSignal = SIGUSR2;

// A terminal that is closed ends the game as a Ctrl+C does, so that it ends whole, unless the game
// was started to outlive its terminal.
constexpr int kHangUpSignal = SIGHUP;

std::atomic<bool> wholeRedrawAsked = false;
std::atomic<bool> shareAsked = false;
std::atomic<bool> endAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void askForWholeRedraw(int /*signal*/) {
    wholeRedrawAsked = true;
}

void askToShare(int /*signal*/) {
    shareAsked = true;
}

void askToEnd(int /*signal*/) {
    endAsked = true;
}

void listenForSignals() {
    std::signal(kWholeRedrawSignal, askForWholeRedraw);
    std::signal(kShareSignal, askToShare);
    if (std::signal(kHangUpSignal, askToEnd) == SIG_IGN) {
        std::signal(kHangUpSignal, SIG_IGN);
    }
}

void keepWholeRedraw() {
    const Image whole = engine().drawWhole();
    std::string bytes = "P7\nWIDTH " + std::to_string(whole.width) + "\nHEIGHT " +
                        std::to_string(whole.height) +
                        "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    for (int y = whole.height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const char*>(&whole.at(0, y));
        bytes.append(row, row + whole.width * sizeof(Pixel));
    }
    writeFile(engine().writablePath(kWholeRedrawFile), bytes);
    // The window's events are read, which also sends the display what is left of the frame.
    SDL_PumpEvents();
    std::raise(SIGSTOP);
}

// No finger of a touch screen has this number.
constexpr int kMouse = -1;
constexpr Seconds kBackgroundNap{0.1};
// Where the display sets the pace, the loop sleeps for this share of a frame and leaves the
// display the last word.
constexpr double kPacedShareOfFrame = 0.9;

Touch mouseAt(int x, int y) {
    const View& view = *engine().view();
    const Size window = view.windowSize();
    return {kMouse, view.toGame({x / window.width, y / window.height})};
}

Touch fingerOf(const SDL_TouchFingerEvent& event) {
    return {static_cast<int>(event.fingerId), engine().view()->toGame({event.x, event.y})};
}

}  // namespace

void Window::run() {
    // A window shown in parts is swapped only when it is resized, so the display cannot pace it.
    const bool displayPaces = !engine().view()->keepsPixels() && SDL_GL_SetSwapInterval(1) == 0;
    const Seconds frame{kFrameSeconds * (displayPaces ? kPacedShareOfFrame : 1)};
    Clock::time_point last = Clock::now();
    listenForSignals();
    while (!engine().hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
        }
        if (shareAsked.exchange(false)) {
            host_.share();
        }
        if (endAsked.exchange(false)) {
            engine().end();
        }
        // Until the game has heard that the box went, and so before any press that follows it.
        if (host_.isShowingMessage()) {
            catchUpOnRelease(engine().view()->sdlWindow());
        }
        host_.poll();
        const Clock::time_point now = Clock::now();
        engine().advance(Seconds(now - last).count());
        last = now;
        letGoForMessage();
        if (!engine().isStopped() && engine().draw()) {
            engine().present();
        }
        // After the frame is shown, and before the window's next events.
        if (!engine().isStopped() && wholeRedrawAsked.exchange(false)) {
            keepWholeRedraw();
        }
        std::this_thread::sleep_until(now + (engine().isStopped() ? kBackgroundNap : frame));
    }
}

void Window::letGoForMessage() {
    const bool isShowing = host_.isShowingMessage();
    if (isShowing && !isShowingMessage_) {
        director().letGo();
    }
    isShowingMessage_ = isShowing;
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        engine().end();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event.window);
    } else if (!host_.isShowingMessage()) {
        handlePlayer(event);
    }
}

void Window::handlePlayer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                director().keyReleased();
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Touch touch = mouseAt(event.button.x, event.button.y);
                event.button.state == SDL_PRESSED ? director().touchBegan(touch)
                                                  : director().touchEnded(touch);
            }
            return;
        case SDL_MOUSEMOTION:
            return director().touchMoved(mouseAt(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
            return director().touchBegan(fingerOf(event.tfinger));
        case SDL_FINGERMOTION:
            return director().touchMoved(fingerOf(event.tfinger));
        case SDL_FINGERUP:
            return director().touchEnded(fingerOf(event.tfinger));
        default:
            return;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    const bool back =
        event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        engine().redrawWhole();
    } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        engine().view()->resize();
    }
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        application_.enterBackground();
    } else if (back && engine().isStopped()) {
        application_.enterForeground();
    }
}

}  // namespace mirabun
