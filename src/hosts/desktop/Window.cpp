#include "hosts/desktop/Window.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace mirabun {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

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
    // A window shown in parts is never swapped, so the display cannot pace it.
    const bool displayPaces = !engine().view()->keepsPixels() && SDL_GL_SetSwapInterval(1) == 0;
    const Seconds frame{kFrameSeconds * (displayPaces ? kPacedShareOfFrame : 1)};
    Clock::time_point last = Clock::now();
    while (!engine().hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
        }
        host_.poll();
        const Clock::time_point now = Clock::now();
        engine().advance(Seconds(now - last).count());
        last = now;
        if (!engine().isStopped() && engine().draw()) {
            engine().present();
        }
        std::this_thread::sleep_until(now + (engine().isStopped() ? kBackgroundNap : frame));
    }
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return engine().end();
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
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
