#pragma once

struct SDL_Window;

namespace mirabun {

// Lets go of the mouse's left button where SDL holds it as pressed on the window, by a release that
// the window is sent; the player's own release is then passed over. A window that another
// program's window comes to lie over, such as a message box's, may never hear of that release,
// where the window manager takes it, and SDL would then take the next press for the one that it
// holds and drop it. Only an X window is sent one.
void letGoOfButton(SDL_Window* window);

}  // namespace mirabun
