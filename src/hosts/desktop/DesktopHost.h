#pragma once

#include <filesystem>

#include "engine/Host.h"
#include "hosts/desktop/MessageBoxes.h"
#include "hosts/desktop/Opener.h"

namespace mirabun {

// Stands in for the activity on a desktop. There is no ad network, and the game is online only if
// it has a web service to ask.
class DesktopHost final : public Host {
public:
    explicit DesktopHost(bool verbose);

    bool callStatic(const HostCall& call) override;
    void openUrl(const std::string& url) override;
    void showMessage(const std::string& message, const std::string& title) override;
    void log(LogLevel level, const std::string& line) override;
    void notice(Notice notice, const std::string& name) override;
    // The main loop calls it.
    void poll() {
        opener_.poll();
        messageBoxes_.poll();
    }
    // While a message box is up, the player answers it and not the game.
    bool isShowingMessage() const { return messageBoxes_.isShowing(); }
    // Shows the photo, or says where it is.
    void share();

private:
    // In a message box, with the place of its file.
    static void sayOfPhoto(const std::string& sentence, const std::filesystem::path& photo);

    bool verbose_;
    Opener opener_{"xdg-open"};
    MessageBoxes messageBoxes_;
};

}  // namespace mirabun
