/*
 * Runs the top row of buttons and keeps the sound picture in step with the sound switch. onMenu
 * flips `menuOpen`, and slide reads it to send home and sound out to their places or back under
 * the drawer button. Taps on these three are off until the movement is over. The item callbacks
 * hold `this`, so the menu must stay where it was built.
 */
#include "menus/CornerMenu.h"

#include "engine/Settings.h"
#include "shell/Music.h"

namespace mirabun {
namespace {

constexpr double kDrawerX = 68;
constexpr double kHomeX = 178;
constexpr double kSoundX = 288;
constexpr double kSlideSeconds = 0.2;
// The drawer's button grows instead, and takes taps again as the drawer stops.
constexpr double kDrawerPulse = 1.05;

}  // namespace

void SoundChecking(MenuItem& soundItem) {
    applySoundSwitch();
    soundItem.setPicture(isSoundOn() ? "BT_Sound.png" : "BT_Mute.png");
}

void onSound(const Screen& screen, MenuItem& soundItem) {
    soundItem.run(screen.pulse(kPressShare, kPressSeconds));
    playClick();
    // The switch is flipped before SoundChecking, which reads it back to choose the picture.
    settings().setBool(key::kSound, !isSoundOn());
    SoundChecking(soundItem);
}

CornerMenu::CornerMenu(Screen& screen, const Layout& layout, Callback onHome)
    : screen_(screen), layout_(layout) {
    // Home and sound start hidden at the drawer button's own place, which is also where slide
    // returns them.
    const Vec2 drawer{kDrawerX, layout.y};
    soundItem = screen.addItem("BT_Sound.png", drawer, [this] { onSound(screen_, *soundItem); });
    homeItem = screen.addItem("BT_Home.png", drawer, std::move(onHome));
    moreGamesItem = screen.addItem("BT_Level_MoreApps.png", {layout.moreGamesX, layout.y},
                                   [this] { onMoreGame(); });
    menuButton = screen.addItem("BT_Menu.png", drawer, [this] { onMenu(); });
    soundItem->setVisible(false);
    homeItem->setVisible(false);
    SoundChecking(*soundItem);
}

void CornerMenu::onMenu() {
    playClick();
    // This has to come before the slides, since they take their direction from it.
    menuOpen = !menuOpen;
    slide(homeItem, kHomeX);
    slide(soundItem, kSoundX);
    enableMenu(false);
    // The pulse gets half of the 0.2 seconds, 0.1 for each way, so that it ends with the slide.
    menuButton->run(sequence(screen_.pulse(kDrawerPulse, kSlideSeconds / 2),
                             call([this] { enableMenu(true); })));
}

void CornerMenu::slide(MenuItem* item, double openX) const {
    const Action move =
        moveTo(kSlideSeconds, screen_.onScreen(menuOpen ? openX : kDrawerX, layout_.y));
    // An item is shown before it moves out but hidden only after it has moved back, so both
    // movements are seen.
    item->run(menuOpen ? sequence(show(), move) : sequence(move, hide()));
}

void CornerMenu::enableMenu(bool enabled) {
    // The more-games button is not in this list and keeps taking taps while the drawer moves.
    for (MenuItem* item : {homeItem, soundItem, menuButton}) {
        item->setEnabled(enabled);
    }
}

void CornerMenu::onMoreGame() {
    moreGamesItem->run(screen_.pulse(layout_.moreGamesPulse, kPressSeconds));
    playClick();
    screen_.showMoreGames();
}

}  // namespace mirabun
