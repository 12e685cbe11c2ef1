#include "hosts/desktop/LostDisplay.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Settings.h"

// Last, since it defines such names as None.
#include <X11/Xlib.h>

namespace mirabun {
namespace {

// The X library ends the program itself if this returns; the game's other threads may be anywhere,
// so nothing else of its is ended in order.
int endForLostDisplay(Display* display) {
    settings().flush();
    std::fprintf(stderr, "mirabun: the display %s has gone\n", DisplayString(display));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void endWhenTheDisplayIsLost() {
    XSetIOErrorHandler(endForLostDisplay);
}

}  // namespace mirabun
