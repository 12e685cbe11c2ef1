#include "menus/RingAlertExtra.h"

#include "engine/Engine.h"
#include "menus/NutritionBoard.h"
#include "shell/AdmobHelper.h"
#include "shell/BuildSettings.h"
#include "shell/ScreenManager.h"

namespace mirabun {
namespace {

constexpr int kDimming = 180;
constexpr Vec2 kCloseCorner{400, 474};
constexpr Vec2 kOutOfSight{50000, 50000};
constexpr double kCloseSeconds = 0.25;
constexpr double kBoardStaySeconds = 2.3333;

}  // namespace

void RingAlertExtra::init() {
    addDimming(kDimming);
    if (mode_ == DialogMode::BackKey) {
        addBackKeyDialog();
    } else if (mode_ == DialogMode::Social) {
        addSocialPanel();
    } else {
        addBoard();
    }
}

Sprite* RingAlertExtra::addChoice(const std::string& picture, Vec2 position, Callback act,
                                  bool silences) {
    return choices_.emplace_back(addSprite(alertPanel, picture, position), std::move(act), silences)
        .button;
}

void RingAlertExtra::onTouchesBegan(Vec2 point) {
    if (mode_ == DialogMode::Social && alertPanel->isRunningActions()) {
        return;
    }
    const auto hit =
        std::ranges::find_if(choices_, [&](auto& each) { return each.button->isAt(point); });
    if (hit != choices_.end()) {
        if (hit->silences) {
            audio().stopEffects();
        }
        playClick();
        hit->act();
    }
}

void RingAlertExtra::close() {
    game.AlertIndexEx = DialogMode::None;
    endPopup();
}

void RingAlertExtra::addBackKeyDialog() {
    const bool onTitle = game.indexScene == ScreenKind::Title;
    logDebug("ex-init1");
    alertPanel = addProp(onTitle ? "Alert_Exit2.png" : "Alert_Exit.png", visibleSize.centre());
    logDebug("ex-init2");
    if (onTitle) {
        addChoice("BT_No.png", {294, 120}, [this] { stay(); });
        addChoice(
            "BT_YES.png", {134, 120}, [this] { quit(); }, true);
    } else {
        addChoice("BT_Close.png", kCloseCorner, [this] { stay(); });
        addChoice(
            "BT_No_now.png", {112, 120}, [this] { leaveRecipe(); }, true);
        addChoice("BT_Rateus.png", {302, 120},
                  [] { AdmobHelper::showMoreApps(buildSettings.appStoreLink); });
    }
    alertPanel->run(pulse(1.1, 0.2));
}

void RingAlertExtra::takeNoMoreChoices() {
    setTouchEnabled(false);
    game.AlertIndexEx = DialogMode::None;
}

void RingAlertExtra::stay() {
    takeNoMoreChoices();
    scheduleOnce(kCloseSeconds, [this] { close(); });
}

void RingAlertExtra::leaveRecipe() {
    stay();
    setPosition(kOutOfSight);
    ScreenManager::onLevelSelect();
}

void RingAlertExtra::quit() {
    takeNoMoreChoices();
    if (activity.isAvail.exchange(false)) {
        // The activity ends the app after the interstitial.
        AdmobHelper::setValueForCheckScreen("closeApp");
        AdmobHelper::loadAdmob();
    } else {
        engine().end();
    }
}

void RingAlertExtra::addBoard() {
    alertPanel = addNutritionBoard(*this, 0);
    alertPanel->run(
        sequence(delay(0.5), boardFlight(*this, kBoardStaySeconds), call([this] { close(); })));
}

void RingAlertExtra::addSocialPanel() {
    audio().playEffect("popup_open.mp3");
    alertPanel = addSprite(this, "social_media_alert.png", visibleSize.centre());
    alertPanel->setScale(0);
    closeButton = addChoice("BT_Close.png", kCloseCorner, [this] { closeSocialPanel(); });
    addLink("BT_facebook.png", {87, 175}, buildSettings.facebookPageLink);
    addLink("BT_twitter.png", {207, 175}, buildSettings.twitterPageLink);
    addLink("BT_youtube.png", {327, 175}, buildSettings.youtubeChannelLink);
    Sprite* privacy = addLink("privacy.png", {207, 90}, buildSettings.privacyPolicyLink);
    Sprite* privacyBlink = addCentred(privacy, "privacy1.png");
    privacyBlink->setVisible(false);
    privacyBlink->run(repeatForever(sequence(delay(0.2), show(), delay(0.2), hide())));
    alertPanel->run(sequence(delay(0.2), scaleTo(0.5, Vec2{1, 0.95} * scaleMin),
                             scaleTo(0.3, Vec2{0.95, 1} * scaleMin), scaleTo(0.3, scaleMin)));
}

Sprite* RingAlertExtra::addLink(const std::string& picture, Vec2 position,
                                const std::string& link) {
    const auto open = [this, link] {
        setTouchEnabled(true);
        openLink(link);
    };
    return addChoice(picture, position, [this, open, index = choices_.size()] {
        setTouchEnabled(false);
        choices_[index].button->run(sequence(scaleTo(0.2, 0.9), scaleTo(0.2, 1), after(0.1, open)));
    });
}

void RingAlertExtra::closeSocialPanel() {
    setTouchEnabled(false);
    closeButton->run(sequence(scaleTo(0.2, 0.92), scaleTo(0.2, 1)));
    alertPanel->run(sequence(delay(0.4), scaleTo(0.5, Vec2{0.95, 1} * scaleMin),
                             scaleTo(0.5, Vec2{1, 0.95} * scaleMin), hide(),
                             after(0.5, [this] { close(); })));
}

}  // namespace mirabun
