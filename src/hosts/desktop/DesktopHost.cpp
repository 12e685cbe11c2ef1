#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/Engine.h"
#include "shell/ActivityCalls.h"
#include "shell/BuildSettings.h"
#include "shell/GameState.h"

namespace mirabun {
namespace {

// Hands a link or an absolute path to the desktop's opener, as one argument and without a shell.
void openOutside(std::string target) {
    std::string opener = "xdg-open";
    char* const words[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, words, environ) != 0) {
        return logWarning("Cannot start %s", opener.c_str());
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

DesktopHost::DesktopHost(bool verbose) : verbose_(verbose) {
    // There is no network banner, so the strip may show the house banner.
    from_activity::HideBannerAd();
}

bool DesktopHost::callStatic(const HostCall& call) {
    if (call.method == "showMoreApps") {
        openUrl(call.arguments.at(0));
    } else if (call.method == "ShareImageJNI") {
        openOutside(std::filesystem::absolute(engine().writablePath(kPhotoFile)));
    }
    return call.method == "isConnected" && !buildSettings.webServiceBase.empty();
}

void DesktopHost::openUrl(const std::string& url) {
    openOutside(url);
}

void DesktopHost::showMessage(const std::string& message, const std::string& title) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

void DesktopHost::log(LogLevel level, const std::string& line) {
    if (verbose_ || level != LogLevel::Debug) {
        std::fprintf(stderr, "mirabun: %s\n", line.c_str());
    }
}

}  // namespace mirabun
