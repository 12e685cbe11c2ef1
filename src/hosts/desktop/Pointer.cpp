#include "hosts/desktop/Pointer.h"

#include <SDL.h>

// Last, since the X library's headers that it includes define such names as None.
#include <SDL_syswm.h>

namespace mirabun {

void letGoOfButton(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0 ||
        !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = system.info.x11.display;
    const Window own = system.info.x11.window;
    XEvent release{.xbutton = {.type = ButtonRelease,
                               .display = display,
                               .window = own,
                               .state = Button1Mask,
                               .button = Button1,
                               .same_screen = True}};
    XSendEvent(display, own, False, ButtonReleaseMask, &release);
    XFlush(display);
}

}  // namespace mirabun
