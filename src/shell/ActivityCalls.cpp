#include "shell/ActivityCalls.h"

#include "engine/Engine.h"
#include "shell/AdmobHelper.h"
#include "shell/GameState.h"

namespace mirabun::from_activity {
namespace {

constexpr int requestVideoItemIndex = 1;

}  // namespace

void NotAvailAd() {
    activity.isAvail = false;
}

void AvailAd() {
    activity.isAvail = true;
}

void initGameViaNative() {
    AdmobHelper::loadApp();
}

void ShowBannerAd() {
    activity.IsBannerShow = false;
}

void HideBannerAd() {
    activity.IsBannerShow = true;
}

void myCppFunction() {
    settings().setBool(key::videoItem(requestVideoItemIndex), true);
    settings().setBool(key::kVideoWatched, true);
}

void myInternetMessage() {
    engine().showMessage("", "No Ad to show");
}

void endGame() {
    engine().end();
}

}  // namespace mirabun::from_activity
