/*
 * Declares the title screen, which overrides its base's hooks for start-up, key release, schedule
 * and touches and keeps pointers to the sprites and menu items that its methods share.
 */
#pragma once

#include "menus/NewGameAdvert.h"
#include "menus/Screen.h"

namespace mirabun {

// The title screen: the loading cartoon, a bouncing intro, then Play.
class Splash : public Screen {
public:
    Splash();
    void init() override;
    void onKeyReleased() override;

private:
    void addScenery();
    void addMenuItem();
    void ForMoreAlert();
    void showPosterOrInterstitial();

    void playIntro();
    void bounceTitleIn();
    void StartAction();

    void onPlay();
    void onSoundItem();
    void onMoreGame();
    void onRateUs();
    void onSocial();
    bool takeTapLock();

    void checkSchedule() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;

    // These plain pointers start out null and must not be followed before they are set.
    Sprite* background = nullptr;
    std::array<Sprite*, 3> titleParts_{};
    Sprite* playButton = nullptr;
    MenuItem* soundItem = nullptr;
    MenuItem* moreGamesItem = nullptr;
    MenuItem* rateItem = nullptr;
    MenuItem* socialItem = nullptr;
    NewGameAdvert* newGameAdvert_ = nullptr;
    // Held weakly, so this member does not keep the node alive: lock it and test the result before
    // each use.
    std::weak_ptr<Node> poster_;
};

}  // namespace mirabun
