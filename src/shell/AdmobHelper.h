#pragma once

#include <string>

namespace mirabun {

// What the game asks of the activity: ads, links, sharing and the internet check. A method that
// the activity lacks is skipped.
class AdmobHelper {
public:
    AdmobHelper() = delete;

    // The ad network's banner.
    static void showAd();
    static void hideAd();
    // An interstitial of the first network, or of the second.
    static void loadAdmob();
    static void loadChartBoost();
    // The answer comes later, through `AvailAd` or `NotAvailAd`.
    static void isAvailAd();
    static void setValueForCheckScreen(const std::string& value);
    // Opens a safe link outside the game.
    static void showMoreApps(const std::string& link);
    // Hands over the build's ad identifiers.
    static void loadApp();
    // Shares the photo in the writable folder.
    static void ShareImageJNI();
    static bool isInternetConnected();
};

}  // namespace mirabun
