#include <SDL.h>
#include <alsa/asoundlib.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/Arguments.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/View.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/LostDisplay.h"
#include "hosts/desktop/Window.h"

namespace mirabun {
namespace {

constexpr const char* kUsage = R"(usage: mirabun [--size WxH] [--data DIR] [--verbose]

Mirabun, a cooking game for small children. Play with the mouse or a finger; Escape goes back.

  --size WxH  the size of the game's screen (768x1024)
  --data DIR  where the settings and the photo are kept (your data folder)
  --verbose   print the debug log
  -h, --help  print this
)";

// The bunny chef on the title's name plaque: its head, ears and hat, from the bottom left.
constexpr const char* kIconPicture = "title1.png";
constexpr int kIconLeft = 170;
constexpr int kIconBottom = 212;
constexpr int kIconSide = 260;

// What separates the drivers that SDL_VIDEODRIVER lists.
constexpr char kDriverSeparator = ',';

// The displays that the environment names, as a user would call them.
std::string namedDisplays() {
    std::string named;
    for (const auto& [variable, kind] : {std::pair("DISPLAY", "the display "),
                                         std::pair("WAYLAND_DISPLAY", "the Wayland display ")}) {
        if (const char* name = std::getenv(variable); name && *name) {
            named += (named.empty() ? kind : std::string(" or ") + kind) + name;
        }
    }
    return named;
}

// Whether SDL_VIDEODRIVER names the driver, in any case, among those that it lists between commas.
bool isAskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::istringstream list(asked ? asked : "");
    for (std::string name; std::getline(list, name, kDriverSeparator);) {
        if (SDL_strcasecmp(name.c_str(), driver) == 0) {
            return true;
        }
    }
    return false;
}

// The video subsystem, opened to see which driver SDL picks and held for as long as the game
// plays, so that the window opens on the connection to the display that was looked at. A display
// whose server resets when its last client leaves would be gone, or going, by the time that a
// window opened a connection of its own, and SDL would fall back to drawing off screen.
class VideoHold {
public:
    VideoHold() : held_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    VideoHold(const VideoHold&) = delete;
    VideoHold& operator=(const VideoHold&) = delete;
    ~VideoHold() {
        if (held_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

private:
    bool held_;
};

// SDL falls back to drawing off screen when it finds no display, and nobody would see the game.
// That driver is used only when it is asked for by name. Where the video subsystem did not open,
// the window says why.
void requireDisplay() {
    if (!View::isDrawnOffscreen() || isAskedFor(View::kOffscreenDriver)) {
        return;
    }
    const std::string named = namedDisplays();
    if (named.empty()) {
        throw std::runtime_error("no display was found: DISPLAY or WAYLAND_DISPLAY names none");
    }
    throw std::runtime_error("cannot open " + named);
}

// Hints are set before the sound device opens in the background, which reads them.
void openWindow(Engine& engine) {
    // A game is no full-screen video: the desktop goes on compositing its window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A finger must not count as a mouse too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A tap that brings the window to the front is a tap too, as the first after a box is.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    engine.openView("Mirabun", GameApplication::kContextAttributes, WindowSize::FitDisplay);
    if (const auto picture = Image::load(engine.assetPath(kIconPicture))) {
        engine.view()->setIcon(picture->part(kIconLeft, kIconBottom, kIconSide, kIconSide));
    } else {
        engine.reportMissing(kIconPicture);
    }
}

// Without a sound card, the sound library prints lines of its own; the game says in one why it has
// no sound.
void ignoreSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                        const char* /*format*/, ...) {}

// HOME, or where it names nothing, the home that the password database gives the user.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// Where the user's programs keep their data, by the desktop's rules: XDG_DATA_HOME, which is
// ignored when it is unset, empty or relative, and otherwise .local/share in the home.
std::filesystem::path dataHome() {
    if (const char* named = std::getenv("XDG_DATA_HOME");
        named && std::filesystem::path(named).is_absolute()) {
        return named;
    }
    const std::filesystem::path home = homeFolder();
    if (!home.is_absolute()) {
        throw FolderError(
            "cannot find your data folder: XDG_DATA_HOME and HOME name no absolute path");
    }
    return home / ".local/share";
}

void play(const Arguments& arguments) {
    EngineOptions options;
    options.visibleSize = arguments.size("--size", options.visibleSize);
    options.assetFolder = programFolder() / "assets";
    const std::string data = arguments.folder("--data");
    options.writableFolder = data.empty() ? dataHome() / "mirabun" : std::filesystem::path(data);
    // A player who cannot keep the game's files there can name another folder.
    options.needsWritableFolder = true;

    DesktopHost host(arguments.has("--verbose"));
    Engine engine(options);
    const VideoHold video;
    requireDisplay();
    endWhenTheDisplayIsLost();
    snd_lib_error_set_handler(ignoreSoundLibrary);
    openWindow(engine);
    GameApplication application;
    application.launch();
    Window(application, host).run();
}

}  // namespace
}  // namespace mirabun

int main(int count, char** words) {
    try {
        const mirabun::Arguments arguments(count, words, {"-h", "--help", "--verbose"},
                                           {"--size", "--data"});
        if (arguments.has("-h") || arguments.has("--help")) {
            std::fputs(mirabun::kUsage, stdout);
        } else {
            mirabun::play(arguments);
        }
        return 0;
    } catch (const mirabun::FolderError& error) {
        std::fprintf(stderr, "mirabun: %s; --data can name another folder\n", error.what());
        return 1;
    } catch (const mirabun::ArgumentError& error) {
        std::fprintf(stderr, "mirabun: %s; mirabun --help lists the arguments\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirabun: %s\n", error.what());
        return 1;
    }
}
