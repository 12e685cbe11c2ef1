/*
 * Decides at every tick which banner the strip shows and changes the house picture at intervals.
 * checkSchedule reads the shared state, shows or hides the network's banner, and uses the house
 * banner when one is wanted but the network's is not available. Two switches work together on the
 * house pictures: showHouseBanner sets the opacity of all of them, and choosePicture makes just
 * one visible. The counters live in the shared state, so the turn carries over from scene to
 * scene.
 */
#include "menus/MyAds.h"

#include "engine/Files.h"
#include "engine/Host.h"
#include "shell/AdmobHelper.h"
#include "shell/BuildSettings.h"
#include "shell/GameState.h"

namespace mirabun {
namespace {

constexpr double kTickSeconds = 0.1;
// Sixty ticks of 0.1 seconds give each picture about 6 seconds.
constexpr int kTicksPerPicture = 60;
constexpr int kPictures = 3;
constexpr std::array kLinkLogLines{"Open Link 1", "Open Link 2", "Open Link3"};
// The height of the strip's centre above the bottom edge, or below the top one.
constexpr double kStripAboveBottom = 50;
constexpr double kStripBelowTop = 51;

Size designSize() {
    return game.isLandscape() ? kLandscapeDesignSize : kDesignSize;
}

// The centre of the plate, of the house pictures and of the tap area.
Vec2 stripPosition() {
    const bool atTop = game.bannerAdLocation == BannerPlace::Top;
    return {designSize().centre().x,
            atTop ? designSize().height - kStripBelowTop : kStripAboveBottom};
}

}  // namespace

MyAds::MyAds() : ScaledLayer(designSize()) {}

void MyAds::init() {
    stripPlate = addStretched(game.isLandscape() ? "block_landscape.png" : "block_portraint.png",
                              stripPosition());
    stripPlate->setVisible(false);
    for (int i = 0; i < kPictures; ++i) {
        houseBanners[i] = addProp(numbered("banner_ad_", i + 1, ".png"), stripPlate->position());
    }
    bannerTouchArea = addProp("banner_touch.png", stripPlate->position());
    // The area is only there to be hit, so it is never made opaque.
    bannerTouchArea->setOpacity(0);
    getItBadge = addSprite(bannerTouchArea, "BT_get_it.png", {630, 42});
    showHouseBanner(false);
    choosePicture();
    schedule(kTickSeconds, [this] { checkSchedule(); });
}

void MyAds::checkSchedule() {
    const bool wanted = !game.AdManage;
    // The network's banner needs a connection and `IsBannerShow` to be false; otherwise the house
    // banner fills in.
    const bool network = wanted && AdmobHelper::isInternetConnected() && !activity.IsBannerShow;
    stripPlate->setVisible(wanted);
    network ? AdmobHelper::showAd() : AdmobHelper::hideAd();
    showHouseBanner(wanted && !network);
    // Time counts only while the house banner is up, so a picture does not lose its turn behind
    // the network's.
    if (wanted && !network) {
        countHouseTick();
    }
    // The strip of a scene that is fading out may have changed the picture too.
    choosePicture();
}

void MyAds::showHouseBanner(bool shown) {
    const int opacity = shown ? kOpaque : 0;
    getItBadge->setOpacity(opacity);
    for (Sprite* picture : houseBanners) {
        picture->setOpacity(opacity);
    }
}

void MyAds::countHouseTick() {
    if (++game.BannerSec >= kTicksPerPicture) {
        game.BannerSec = 0;
        game.WhichGame = game.WhichGame % kPictures + 1;
        // The picture runs one ahead of `WhichGame`: when that goes 1, 2, 3, 1, the picture goes
        // from 2 to 3, 1 and 2.
        game.BannerNo = game.WhichGame % kPictures + 1;
    }
}

void MyAds::choosePicture() {
    // Number 0 shows the third picture.
    const int shown = game.BannerNo == 0 ? kPictures : game.BannerNo;
    for (int i = 0; i < kPictures; ++i) {
        houseBanners[i]->setVisible(i + 1 == shown);
    }
}

void MyAds::onTouchesBegan(Vec2 point) {
    // The badge's opacity doubles as the sign that the house banner is up, so taps count only
    // then.
    if (getItBadge->opacity() == 0 || !bannerTouchArea->isAt(point)) {
        return;
    }
    playClick();
    logDebug("Banner no is %d", game.BannerNo);
    // Number 0 has no link, and an index of -1 would make `at` throw.
    if (game.BannerNo != 0) {
        logDebug("%s", kLinkLogLines.at(game.BannerNo - 1));
        openLink(buildSettings.houseBannerLinks.at(game.BannerNo - 1));
    }
}

void MyAds::onTouchesEnded(Vec2 point) {
    const Vec2 stripPoint = stripPlate->toLocal(point);
    logPoint("Move", point);
    logPoint("temp", stripPoint);
}

}  // namespace mirabun
