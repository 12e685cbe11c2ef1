/*
 * Shows the finished dish in a spinning frame above a row of four buttons. Each button pulses
 * first and acts afterwards, if the screen still takes input. Sharing draws the screen into a
 * picture without its buttons, saves it, and then hands it on or reports the loss. Shortly after
 * the screen opens, CallIntertial either shows a poster that is already stored or has an advert
 * loaded.
 */
#include "menus/LastScreen.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/RenderTarget.h"
#include "menus/RingAlert.h"
#include "menus/WebFeed.h"
#include "shell/AdmobHelper.h"
#include "shell/BuildSettings.h"
#include "shell/ScreenManager.h"

namespace mirabun {
namespace {

constexpr int kMenuZ = 15;
constexpr double kButtonsY = 60;
constexpr double kAdvertAfterSeconds = 0.8;

}  // namespace

LastScreen::LastScreen() : Screen(kMenuZ) {}

void LastScreen::init() {
    game.indexScene = ScreenKind::Other;
    addBannerStrip(Banner::Hidden);
    addStretched("splash_bg.png");
    addPhoto();
    addMenuItem();
    scheduleOnce(kAdvertAfterSeconds, [this] { CallIntertial(); });
}

void LastScreen::addPhoto() {
    Sprite* photoFrame = addSprite(this, "whiteFrame.png", visibleSize.centre());
    // The frame grows from nothing while it turns once, and the photo and title grow with it as
    // its children.
    photoFrame->setScale(0);
    photoFrame->run(spawn(rotateBy(0.5, 360), scaleTo(0.5, stretch() * 0.95)));

    dishPhoto = addSprite(photoFrame, "whiteFrame.png", kDesignSize.centre(), -1);
    // The sprite stays without a picture until takeDishPhoto delivers one to the callback.
    dishPhoto->setTexture(nullptr);
    takeDishPhoto(
        *this, [photo = dishPhoto](TexturePtr picture) { photo->setTexture(std::move(picture)); });

    // Smoothie and sandwich get a smaller title, 0.7 instead of 0.8, set 10 units higher.
    const bool tallDish =
        game.LevelNumber == Recipe::Smoothie || game.LevelNumber == Recipe::Sandwich;
    Sprite* gameTitle = addSprite(dishPhoto, "loading_title.png", {384, tallDish ? 770.0 : 760.0});
    // Only the position changes for the soup; it keeps the scale of 0.8.
    if (game.LevelNumber == Recipe::VegetableSoup) {
        // Above the soup is the girl's face.
        gameTitle->setPosition({384, 165});
    }
    gameTitle->setScale(tallDish ? 0.7 : 0.8);
}

void LastScreen::addMenuItem() {
    addButton("BT_Home.png", 324, ScreenManager::onLevelSelect);
    addButton("BT_Level_MoreApps.png", 204, [this] { showMoreGames(); });
    addButton("BT_Share.png", 444, [this] { share(); });
    addButton("BT_Rate.png", 564, [] { AdmobHelper::showMoreApps(buildSettings.appStoreLink); });
}

void LastScreen::addButton(const std::string& picture, double x, Callback task) {
    // A pop-up may open, or another button leave the screen, while this one pulses.
    const Action act = call([this, task = std::move(task)] {
        if (takesInput()) {
            task();
        }
    });
    // The index is taken before addItem appends the new item, so with two items present it is 2,
    // the place the third will get. This holds only while each call adds one child at the end of
    // `mainMenu`.
    addItem(picture, {x, kButtonsY}, [this, act, index = mainMenu->children().size()] {
        Node& item = *mainMenu->children()[index];
        // A second tap during the pulse is ignored, so the task is not queued twice.
        if (!item.isRunningActions()) {
            playClick();
            item.run(sequence(pulse(kPressShare, kPressSeconds), act));
        }
    });
}

void LastScreen::share() {
    const std::filesystem::path file = engine().writablePath(kPhotoFile);
    // Nothing is shared, nor said, once the player has left.
    const auto onScreen = [screen = weak_from_this()](Callback task) {
        return [screen, task = std::move(task)] {
            if (isInCurrentScene(screen.lock().get())) {
                task();
            }
        };
    };
    GenerateImage(file, onScreen(AdmobHelper::ShareImageJNI),
                  onScreen([file] { host().notice(Notice::PictureNotShared, file); }));
}

void LastScreen::GenerateImage(const std::filesystem::path& file, Callback onSaved,
                               Callback onLost) {
    RenderTarget target(visibleSize);
    // The buttons are hidden just for the capture and shown again at once, before the slower
    // saving starts.
    mainMenu->setVisible(false);
    target.capture({this});
    mainMenu->setVisible(true);
    keepPicture(target.read(), file, std::move(onSaved), std::move(onLost));
}

void LastScreen::CallIntertial() {
    if (RingAlert::hasCachedPoster() && !isBlocked()) {
        // The mode is set before the pop-up is made, because a pop-up reads its mode from the
        // shared state.
        game.AlertIndex = PosterMode::Cached;
        openPopup(create<RingAlert>(), kPosterZ, kPosterTag);
    } else {
        AdmobHelper::loadChartBoost();
    }
}

void LastScreen::onTouchesMoved(Vec2 point) {
    logPoint("Move", point);
    logPoint("node", dishPhoto->toLocal(point));
}

}  // namespace mirabun
