// mirabun-message GAME WINDOW TITLE TEXT: one of the game's messages in the desktop's message box,
// which belongs to the game's X window WINDOW (0 for none), so that the window manager puts it over
// the game and keeps it there. It ends once the box is answered, and fails where no box can be
// shown. The box goes as soon as the game, the process GAME, ends in any way.
#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace mirabun {
namespace {

constexpr int kArguments = 5;
constexpr int kDecimal = 10;

// This program, whose end the process that SDL forks to draw the box follows.
pid_t program = 0;

// Whether the process ends as soon as the one that started it does, which must be `parent`: one
// that has ended already has left it to another.
bool followParent(pid_t parent) {
    return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent;
}

void followProgram() {
    if (!followParent(program)) {
        _exit(EXIT_FAILURE);
    }
}

// The box goes with the game, and with this program, however either ends.
bool followGame(const char* number) {
    program = getpid();
    return pthread_atfork(nullptr, nullptr, followProgram) == 0 &&
           followParent(static_cast<pid_t>(std::strtol(number, nullptr, kDecimal)));
}

// The game's window, as one of this program's, for a parent of the box; or none.
SDL_Window* gameWindow(const char* number) {
    const unsigned long window = std::strtoul(number, nullptr, kDecimal);
    if (window == 0) {
        return nullptr;
    }
    // A signal that ends the box, such as a task manager's, would otherwise become an event that
    // the box never reads.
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
    if (count != mirabun::kArguments || !mirabun::followGame(words[1])) {
        return EXIT_FAILURE;
    }
    SDL_Window* parent = mirabun::gameWindow(words[2]);
    const int shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, words[3], words[4], parent);
    SDL_Quit();
    return shown == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
