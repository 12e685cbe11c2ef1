#include <SDL.h>

#include <cstdio>

#include "engine/Arguments.h"
#include "engine/Engine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Window.h"

namespace mirabun {
namespace {

constexpr const char* kUsage = R"(usage: mirabun [--size WxH] [--data DIR] [--verbose]

Mirabun, a cooking game for small children. Play with the mouse or a finger; Escape goes back.

  --size WxH  the size of the game's screen (768x1024)
  --data DIR  where the settings and the photo are kept (your data folder)
  --verbose   print the debug log
  --help      print this
)";

std::filesystem::path userDataFolder() {
    char* folder = SDL_GetPrefPath("", "mirabun");
    const std::filesystem::path result = folder ? folder : "mirabun-data";
    SDL_free(folder);
    return result;
}

void play(const Arguments& arguments) {
    EngineOptions options;
    options.visibleSize = arguments.size("--size", options.visibleSize);
    options.assetFolder = programFolder() / "assets";
    options.writableFolder =
        arguments.has("--data") ? arguments.text("--data") : userDataFolder().string();

    DesktopHost host(arguments.has("--verbose"));
    Engine engine(options);
    engine.openView("Mirabun", GameApplication::kContextAttributes, WindowSize::FitDisplay);
    GameApplication application;
    application.launch();
    Window(application).run();
}

}  // namespace
}  // namespace mirabun

int main(int count, char** words) {
    try {
        const mirabun::Arguments arguments(count, words, {"--help", "--verbose"},
                                           {"--size", "--data"});
        if (arguments.has("--help")) {
            std::fputs(mirabun::kUsage, stdout);
        } else {
            mirabun::play(arguments);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirabun: %s\n", error.what());
        return 1;
    }
}
