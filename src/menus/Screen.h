#pragma once

#include "engine/Widgets.h"
#include "menus/Popup.h"

namespace mirabun {

enum class Banner { Shown, Hidden };

// The base of the title, the choosers, the cooking scenes and the final screen. It owns the input
// gate: a screen takes input when it wants to (`TouchStatus`), nothing covers it, and it is not
// being left. So a timer can never open input under a pop-up, and a pop-up that closes leaves input
// as the screen last wanted it.
class Screen : public ScaledLayer {
public:
    // Also cancels a pending `openInputAfter`.
    void TouchStatus(bool on);
    void openInputAfter(double seconds);
    bool takesInput() const { return inputWanted_ && !isBlocked(); }
    // Whether something covers the screen, or it is being left.
    bool isBlocked() const { return popup_ || covered_ || leaving_; }
    bool isLeaving() const { return leaving_; }

    // Ends what a finger is doing, since the end of its touch will not arrive.
    virtual void letGo() {}

    // An item of `mainMenu` at `scaleMin`, at a design point.
    MenuItem* addItem(const std::string& picture, Vec2 design, Callback onClick);
    // The list if the title screen has shown it, else the publisher's page; offline, nothing.
    void showMoreGames();

    // The screen takes no input from now on.
    void onLeaving() override;

protected:
    explicit Screen(int menuZ);

    // Shows or hides the network's banner, makes a further ad request if given, and adds the strip.
    void addBannerStrip(Banner banner, const Callback& adRequest = {});

    void openDialog(DialogMode mode);
    void openMoreGamesList();
    void openPopup(const std::shared_ptr<Popup>& popup, int z, int tag = kNoTag);
    // For what lies over the screen without being a pop-up that it waits for.
    void setCovered(bool covered);

    virtual void onPopupClosed() {}
    virtual void onGateChanged() {}
    // Every frame: takes the signal that a pop-up has closed.
    virtual void checkSchedule();

    Menu* const mainMenu;

private:
    void applyGate();

    std::shared_ptr<Popup> popup_;
    bool inputWanted_ = true;
    bool covered_ = false;
    bool leaving_ = false;
};

}  // namespace mirabun
