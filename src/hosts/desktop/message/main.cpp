// mirabun-message WINDOW TITLE TEXT: one of the game's messages in the desktop's message box, which
// belongs to the game's X window WINDOW (0 for none), so that the window manager puts it over the
// game and keeps it there. It ends once the box is answered, and fails where no box can be shown.
#include <SDL.h>

#include <cstdlib>

namespace mirabun {
namespace {

constexpr int kArguments = 4;
constexpr int kDecimal = 10;

// The game's window, as one of this program's, for a parent of the box; or none.
SDL_Window* gameWindow(const char* number) {
    const unsigned long window = std::strtoul(number, nullptr, kDecimal);
    if (window == 0) {
        return nullptr;
    }
    // The game ends the box with a signal, which SDL would otherwise turn into an event that the
    // box never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return nullptr;
    }
    return SDL_CreateWindowFrom(reinterpret_cast<const void*>(window));
}

}  // namespace
}  // namespace mirabun

int main(int count, char** words) {
    if (count != mirabun::kArguments) {
        return EXIT_FAILURE;
    }
    SDL_Window* parent = mirabun::gameWindow(words[1]);
    const int shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, words[2], words[3], parent);
    SDL_Quit();
    return shown == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
