/*
 * Answers the engine's requests on a desktop: it opens links and the kept photo through an opener,
 * shows messages through a separate program, and writes the log to standard error.
 */
#include "hosts/desktop/DesktopHost.h"

#include <cstdio>

#include "engine/Arguments.h"
#include "engine/Engine.h"
#include "shell/ActivityCalls.h"
#include "shell/BuildSettings.h"
#include "shell/GameState.h"

namespace mirabun {
namespace {

// Beside the game's own program.
constexpr const char* kMessageBoxProgram = "mirabun-message";

}  // namespace

DesktopHost::DesktopHost(bool verbose)
    : verbose_(verbose), messageBoxes_(programFolder() / kMessageBoxProgram) {
    // There is no network banner, so the strip may show the house banner.
    from_activity::HideBannerAd();
}

bool DesktopHost::callStatic(const HostCall& call) {
    if (call.method == "showMoreApps") {
        // Throws if the call brings no argument.
        openUrl(call.arguments.at(0));
    } else if (call.method == "ShareImageJNI") {
        share();
    }
    // Calls handled above return false as well; only isConnected can be true, and only where a web
    // service is set.
    return call.method == "isConnected" && !buildSettings.webServiceBase.empty();
}

void DesktopHost::openUrl(const std::string& url) {
    opener_.open(url, [url] { logWarning("Nothing opened %s", url.c_str()); });
}

void DesktopHost::share() {
    const std::string photo = engine().writablePath(kPhotoFile);
    // The absolute path does not depend on the folder in which the opened program runs.
    opener_.open(std::filesystem::absolute(photo),
                 [photo] { sayOfPhoto("No picture viewer could open it. It is kept in ", photo); });
}

void DesktopHost::notice(Notice notice, const std::string& name) {
    if (notice == Notice::PictureNotShared) {
        sayOfPhoto("It could not be kept in ", name);
    }
}

void DesktopHost::sayOfPhoto(const std::string& sentence, const std::filesystem::path& photo) {
    engine().showMessage(sentence + std::filesystem::absolute(photo).string(), "Your photo");
}

void DesktopHost::showMessage(const std::string& message, const std::string& title) {
    // The window number goes along as text, "0" where there is no X window.
    messageBoxes_.show({title, message, std::to_string(engine().view()->xWindow())});
}

void DesktopHost::log(LogLevel level, const std::string& line) {
    // Debug lines appear only when verbose; other levels are always written.
    if (verbose_ || level != LogLevel::Debug) {
        std::fprintf(stderr, "mirabun: %s\n", line.c_str());
    }
}

}  // namespace mirabun
