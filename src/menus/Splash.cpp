#include "menus/Splash.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Particles.h"
#include "menus/CornerMenu.h"
#include "menus/LoadingOverlay.h"
#include "menus/RingAlert.h"
#include "menus/RingAlert_MoreGame.h"
#include "shell/AdmobHelper.h"
#include "shell/BuildSettings.h"
#include "shell/Music.h"
#include "shell/ScreenManager.h"

namespace mirabun {
namespace {

constexpr int kSceneryZ = -1;
constexpr int kTitleZ = 3;
constexpr int kMenuZ = 5;
constexpr int kAdvertZ = 14;
constexpr int kOverlayZ = 15;
constexpr double kBelowScreen = -500;
constexpr double kIntroSeconds = 4.5;
constexpr double kTapLockSeconds = 0.3;
// A stored more-games feed of this size or less lists nothing.
constexpr size_t kEmptyFeedBytes = 15;

Action play(const char* effect) {
    return call([effect] { audio().playEffect(effect); });
}

Action whoosh() {
    return play("whoo_came.mp3");
}

bool isListReady() {
    return AdmobHelper::isInternetConnected() && game.isLoadedAllImageFromServer &&
           readFile(engine().writablePath(kMoreGamesFile), kMostBodyBytes).value_or("").size() >
               kEmptyFeedBytes;
}

void Next_Wait() {
    game.isWebPosterLoaded = PosterState::Idle;
    ScreenManager::onLevelSelect();
}

}  // namespace

Splash::Splash() : Screen(kMenuZ) {}

void Splash::init() {
    game.indexScene = ScreenKind::Title;
    addBannerStrip(Banner::Hidden);
    addMenuItem();
    SoundChecking(*soundItem);
    addChild(create<LoadingOverlay>(), kOverlayZ);
    run(after(LoadingOverlay::kSeconds, [this] { playIntro(); }));
    ForMoreAlert();
    showPosterOrInterstitial();
    newGameAdvert_ = addChild(create<NewGameAdvert>(), kAdvertZ);
    TouchStatus(false);
}

void Splash::addScenery() {
    background = addStretched("splash_bg.png", kDesignSize.centre(), kSceneryZ);
    addStretched("splash_table.png", {384, 223}, kSceneryZ);
    addStretched("splash_table1.png", {300, 336}, kSceneryZ);
    addStretched("splash_table2.png", {571, 372}, kSceneryZ);
    Sprite* title = addSprite(this, "title1.png", onScreen(373, 779), kTitleZ);
    titleParts_ = {title, addSprite(title, "title2.png", {299, 234}),
                   addSprite(title, "title3.png", {305, 250})};
    for (Sprite* part : titleParts_) {
        part->setScale(0);
    }
}

void Splash::addMenuItem() {
    playButton = addSprite(this, "play.png", onScreen(387, 466));
    playButton->setScale(0);
    Sprite* decoration = addSprite(playButton, "play1.png", {91, 48});
    decoration->setAnchor({0.5, 0});
    decoration->run(swing(6, 9, 0.3));

    soundItem = addItem("BT_Sound.png", {648, kBelowScreen}, [this] { onSoundItem(); });
    soundItem->run(swing(4, 4, 0.5));
    moreGamesItem = addItem("BT_Level_MoreApps.png", {124, kBelowScreen}, [this] { onMoreGame(); });
    moreGamesItem->run(swing(4, 4, 0.5));
    rateItem = addItem("BT_Rateus_splash.png", {393, kBelowScreen}, [this] { onRateUs(); });
    rateItem->run(repeatForever(
        sequence(scaleTo(0.5, 0.96 * scaleMin), scaleTo(0.2, Vec2{0.9, 1} * scaleMin))));
    socialItem = addItem("BT_info.png", {710, 945}, [this] { onSocial(); });
    socialItem->setOpacity(0);
    socialItem->run(swing(8, 8, 0.3));
}

// A list out of sight fetches the feed and the icons, so that the real one can open complete.
void Splash::ForMoreAlert() {
    if (AdmobHelper::isInternetConnected()) {
        game.AlertIndex_MoreGame = ListMode::Open;
        Node* list = addChild(create<RingAlert_MoreGame>(), kListZ);
        list->setTag(kListTag);
        list->setVisible(false);
    }
}

void Splash::showPosterOrInterstitial() {
    game.isLoadChartBoost = !game.isLoadChartBoost;
    if (!game.isLoadChartBoost) {
        AdmobHelper::loadChartBoost();
    } else if (AdmobHelper::isInternetConnected()) {
        game.isSplash = true;
        game.AlertIndex = PosterMode::FromFeed;
        Node* poster = addChild(create<RingAlert>(), kPosterZ);
        poster->setTag(kPosterTag);
        poster_ = poster->weak_from_this();
    }
}

// The scenery is loaded only now, which shortens the launch: the cartoon has covered the screen.
void Splash::playIntro() {
    addScenery();
    bounceTitleIn();
    const auto jumpUp = [this](MenuItem* item, double y) {
        item->run(sequence(delay(2), moveTo(0.5, {item->position().x, y * scaleY}, bounceOut)));
    };
    run(sequence(delay(2), whoosh()));
    jumpUp(soundItem, 74);
    jumpUp(moreGamesItem, 74);
    jumpUp(rateItem, 75);
    socialItem->run(sequence(delay(2), fadeTo(1, kOpaque)));
    const Action throb = sequence(scaleTo(0.5, Vec2{1, 0.9} * scaleMin),
                                  scaleTo(0.2, Vec2{0.9, 1} * scaleMin), scaleTo(0.2, scaleMin));
    playButton->run(
        sequence(delay(2.5), spawn(rotateBy(1, 360), scaleTo(1, scaleMin)), repeatForever(throb)));
    openInputAfter(kIntroSeconds);
}

void Splash::bounceTitleIn() {
    titleParts_[0]->run(sequence(whoosh(), scaleTo(0.5, stretch(), bounceOut)));
    titleParts_[1]->run(sequence(delay(0.5), whoosh(), scaleTo(0.3, 1, bounceOut)));
    titleParts_[2]->run(sequence(delay(1), whoosh(), scaleTo(0.3, 1, bounceOut),
                                 play("welcome_splash.mp3"), call([this] { StartAction(); })));
}

// The title wobbles for ever, and its last part pops at the start of each round.
void Splash::StartAction() {
    const Action pop =
        call([this] { titleParts_[2]->run(sequence(scaleTo(0.3, 1.1), scaleTo(0.3, 1))); });
    titleParts_[0]->run(repeatForever(
        sequence(pop, delay(0.6), rotateTo(2, -5), rotateTo(2, 5), rotateTo(2, 0), delay(1))));
}

void Splash::checkSchedule() {
    Screen::checkSchedule();
    if (game.isWebPosterLoaded == PosterState::Closed) {
        game.isWebPosterLoaded = PosterState::Idle;
    }
    setCovered(game.isWebPosterLoaded == PosterState::OnScreen);
}

void Splash::onTouchesBegan(Vec2 point) {
    logPoint("began", point);
    if (playButton->isAt(point)) {
        onPlay();
    } else if (newGameAdvert_->isHit(point) && takeTapLock()) {
        newGameAdvert_->open();
    }
}

void Splash::onTouchesMoved(Vec2 point) {
    logPoint("Move", point);
    logPoint("nodemainPlaySpr", playButton->toLocal(point));
    logPoint("nodetitle", titleParts_[0]->toLocal(point));
}

void Splash::onKeyReleased() {
    if (takesInput()) {
        playClick();
        AdmobHelper::isAvailAd();
        openDialog(DialogMode::BackKey);
    }
}

void Splash::onPlay() {
    game.isSplash = false;
    if (const auto poster = poster_.lock()) {
        poster->removeFromParent();
    }
    onLeaving();
    playClick();
    addParticles(playButton, "fW_Yellow.plist", playButton->centre(), 500);
    playButton->run(sequence(delay(0.2), pulse(1.1, 0.2)));
    scheduleOnce(0.5, Next_Wait);
}

void Splash::onSoundItem() {
    // Here the tune starts afresh, where the other screens let it go on.
    const bool wasPaused = audio().hasMusic() && !isSoundOn();
    onSound(*this, *soundItem);
    if (wasPaused) {
        restartMusic();
    }
}

void Splash::onMoreGame() {
    playClick();
    moreGamesItem->run(pulse(kPressShare, kPressSeconds));
    if (isListReady()) {
        game.isLoadMoreGames = true;
        openMoreGamesList();
    } else {
        AdmobHelper::showMoreApps(buildSettings.publisherSearchLink);
    }
}

void Splash::onRateUs() {
    if (takeTapLock()) {
        rateItem->run(sequence(pulse(1.05, 0.15), call([] {
                                   AdmobHelper::showMoreApps(buildSettings.appStoreLink);
                               })));
    }
}

void Splash::onSocial() {
    playClick();
    socialItem->run(pulse(1.05, 0.2));
    openDialog(DialogMode::Social);
}

// Two quick taps open a store page once.
bool Splash::takeTapLock() {
    const bool free = background->takeTurn(kTapLockSeconds);
    if (free) {
        playClick();
    }
    return free;
}

}  // namespace mirabun
