#include "shell/ActivityCalls.h"

#include "engine/Engine.h"
#include "shell/AdmobHelper.h"
#include "shell/GameState.h"

namespace mirabun::from_activity {
namespace {

// The rewarded item that a watched video unlocks.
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

// The flag says whether the house banner may show: it may while the network has no banner.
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
