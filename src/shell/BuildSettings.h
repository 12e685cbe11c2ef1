#pragma once

#include <array>
#include <string>

namespace mirabun {

// What a publisher chooses; cmake/Settings.cmake gives the values and says what they are.
struct BuildSettings {
    std::string AppActivityClassName;
    std::array<std::string, 6> adIdentifiers;
    std::string webServiceBase;
    std::string appStoreLink;
    std::string publisherSearchLink;
    std::string facebookPageLink;
    std::string twitterPageLink;
    std::string youtubeChannelLink;
    std::string privacyPolicyLink;
    std::array<std::string, 3> houseBannerLinks;
};

// Changed only before the game is launched.
extern BuildSettings buildSettings;

}  // namespace mirabun
