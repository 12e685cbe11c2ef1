#include "menus/Screen.h"

#include <utility>

#include "menus/MyAds.h"
#include "menus/RingAlertExtra.h"
#include "menus/RingAlert_MoreGame.h"
#include "shell/AdmobHelper.h"
#include "shell/BuildSettings.h"

namespace mirabun {
namespace {

constexpr int kInputTimer = 1;

}  // namespace

Screen::Screen(int menuZ) : mainMenu(add<Menu>(menuZ)) {
    schedule(0, [this] {
        if (!leaving_) {
            checkSchedule();
        }
    });
}

void Screen::TouchStatus(bool on) {
    stopAction(kInputTimer);
    inputWanted_ = on;
    applyGate();
}

void Screen::openInputAfter(double seconds) {
    run(after(seconds, [this] { TouchStatus(true); }), kInputTimer);
}

void Screen::setCovered(bool covered) {
    covered_ = covered;
    applyGate();
}

void Screen::onLeaving() {
    leaving_ = true;
    applyGate();
}

void Screen::applyGate() {
    setTouchEnabled(takesInput());
    mainMenu->setEnabled(takesInput());
    onGateChanged();
}

void Screen::checkSchedule() {
    // The signal may be another's: a download's, or that of a dialog in the scene just left.
    const bool signalled = std::exchange(game.RingIndex, PopupSignal::None) == PopupSignal::Closed;
    if (signalled && popup_ && popup_->hasEnded()) {
        std::exchange(popup_, nullptr)->removeFromParent();
        applyGate();
        onPopupClosed();
    }
}

MenuItem* Screen::addItem(const std::string& picture, Vec2 design, Callback onClick) {
    MenuItem* item = mainMenu->addItem(picture, std::move(onClick));
    item->setPosition(onScreen(design));
    item->setScale(scaleMin);
    return item;
}

void Screen::addBannerStrip(Banner banner, const Callback& adRequest) {
    banner == Banner::Shown ? AdmobHelper::showAd() : AdmobHelper::hideAd();
    if (adRequest) {
        adRequest();
    }
    game.AdManage = banner == Banner::Hidden;
    addChild(create<MyAds>(), kBannerZ)->setTag(kBannerTag);
}

void Screen::openPopup(const std::shared_ptr<Popup>& popup, int z, int tag) {
    popup_ = popup;
    addChild(popup, z)->setTag(tag);
    applyGate();
}

void Screen::openDialog(DialogMode mode) {
    game.AlertIndexEx = mode;
    openPopup(create<RingAlertExtra>(), mode == DialogMode::Social ? kSocialPanelZ : kDialogZ);
}

void Screen::openMoreGamesList() {
    letGo();
    game.AlertIndex_MoreGame = ListMode::Open;
    openPopup(create<RingAlert_MoreGame>(), kListZ, kListTag);
}

void Screen::showMoreGames() {
    if (!AdmobHelper::isInternetConnected()) {
        return;
    }
    if (game.isLoadMoreGames) {
        openMoreGamesList();
    } else {
        AdmobHelper::showMoreApps(buildSettings.publisherSearchLink);
    }
}

}  // namespace mirabun
