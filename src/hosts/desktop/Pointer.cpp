/*
 * Asks SDL's own record of the button first, then the X server, and posts a ButtonRelease where
 * only SDL has it down.
 */
#include "hosts/desktop/Pointer.h"

#include <SDL.h>

// Last, since the X library's headers that it includes define such names as None.
#include <SDL_syswm.h>

namespace mirabun {

void catchUpOnRelease(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL_GetWindowWMInfo needs the version filled in beforehand.
    SDL_VERSION(&system.version);
    if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0 ||
        !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = system.info.x11.display;
    XButtonEvent release{.type = ButtonRelease,
                         .display = display,
                         .window = system.info.x11.window,
                         .state = Button1Mask,
                         .button = Button1,
                         .same_screen = True};
    Window child = 0;
    unsigned int buttons = 0;
    // Waits for the server's answer, which also gives the release the pointer's present position.
    XQueryPointer(display, release.window, &release.root, &child, &release.x_root, &release.y_root,
                  &release.x, &release.y, &buttons);
    if ((buttons & Button1Mask) == 0) {
        XEvent event{.xbutton = release};
        XSendEvent(display, release.window, False, ButtonReleaseMask, &event);
        // XSendEvent may only buffer the request; this sends it, and SDL meets the release when it
        // next reads events.
        XFlush(display);
    }
}

}  // namespace mirabun
