/*
 * Turns the game's requests into static Java calls made through the host. Requests without an
 * answer share callActivity, which targets the activity class named in the build settings. The
 * internet check goes to a class of its own, since it needs a boolean back.
 */
#include "shell/AdmobHelper.h"

#include "engine/Host.h"
#include "shell/BuildSettings.h"

namespace mirabun {
namespace {

constexpr const char* InternetClassName = "com/vantorel/mirabun/Connectivity";

void callActivity(const char* method, const std::vector<std::string>& arguments = {}) {
    // Each argument adds one string type: none gives "()V", one gives "(Ljava/lang/String;)V".
    std::string signature = "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        signature += "Ljava/lang/String;";
    }
    host().callStatic({buildSettings.AppActivityClassName, method, signature + ")V", arguments});
}

}  // namespace

void AdmobHelper::showAd() {
    callActivity("showAd");
}

void AdmobHelper::hideAd() {
    callActivity("hideAd");
}

void AdmobHelper::loadAdmob() {
    callActivity("loadAdmob");
}

void AdmobHelper::loadChartBoost() {
    callActivity("loadChartboost");
}

void AdmobHelper::isAvailAd() {
    callActivity("isAvailAd");
}

void AdmobHelper::setValueForCheckScreen(const std::string& value) {
    callActivity("setValueForCheckScreen", {value});
}

void AdmobHelper::showMoreApps(const std::string& link) {
    // A link that fails the check is dropped without telling the caller.
    if (isSafeLink(link)) {
        callActivity("showMoreApps", {link});
    }
}

void AdmobHelper::loadApp() {
    // The array's length sets the signature, here six strings.
    callActivity("loadApp",
                 {buildSettings.adIdentifiers.begin(), buildSettings.adIdentifiers.end()});
}

void AdmobHelper::ShareImageJNI() {
    callActivity("ShareImageJNI");
}

bool AdmobHelper::isInternetConnected() {
    return host().callStatic({InternetClassName, "isConnected", "()Z", {}});
}

}  // namespace mirabun
