#pragma once

struct SDL_Window;

namespace mirabun {

// Tells the window of a release of the mouse's left button that it did not hear of, where SDL
// holds the button as pressed and the pointer has it let go. A window that another program's
// window has come to lie over, such as a message box's, may miss the release of a button held on
// it, where the window manager gives the release to the other; SDL would then take the next press
// for the one that it holds, and drop it. Only an X window is told.
void catchUpOnRelease(SDL_Window* window);

}  // namespace mirabun
