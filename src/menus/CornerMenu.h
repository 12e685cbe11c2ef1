#pragma once

#include "menus/Screen.h"

namespace mirabun {

// Makes the music and a sound button agree with the sound switch.
void SoundChecking(MenuItem& soundItem);
// A press of a sound button: flips the switch.
void onSound(const Screen& screen, MenuItem& soundItem);

// The buttons along the top of the chooser and the cooking scenes: more games, and a drawer that
// slides out home and sound.
class CornerMenu {
public:
    struct Layout {
        // Design units.
        double y;
        double moreGamesX;
        // How far the more-games button scales when pressed.
        double moreGamesPulse;
    };

    CornerMenu(Screen& screen, const Layout& layout, Callback onHome);
    CornerMenu(const CornerMenu&) = delete;
    CornerMenu& operator=(const CornerMenu&) = delete;

    MenuItem* moreGames() const { return moreGamesItem; }

private:
    void onMenu();
    void onMoreGame();
    void slide(MenuItem* item, double openX) const;
    void enableMenu(bool enabled);

    Screen& screen_;
    Layout layout_;
    MenuItem* soundItem;
    MenuItem* homeItem;
    MenuItem* moreGamesItem;
    MenuItem* menuButton;
    bool menuOpen = false;
};

}  // namespace mirabun
