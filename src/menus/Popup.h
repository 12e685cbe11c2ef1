#pragma once

#include "menus/ScaledLayer.h"
#include "shell/GameState.h"

namespace mirabun {

// Where pop-ups and the banner strip lie in a screen, and their tags.
inline constexpr int kDialogZ = 101;
inline constexpr int kListZ = 101;
inline constexpr int kListTag = 1001;
inline constexpr int kPosterZ = 102;
inline constexpr int kPosterTag = 102;
inline constexpr int kSocialPanelZ = 105;
inline constexpr int kBannerZ = 105;
inline constexpr int kBannerTag = 500;

// A layer over a screen. It reads its mode from the shared state, and signals its end there.
class Popup : public ScaledLayer {
public:
    bool hasEnded() const { return ended_; }

protected:
    void endPopup() {
        ended_ = true;
        game.RingIndex = PopupSignal::Closed;
        removeFromParent();
    }

    // The design point around which the poster and the list are laid out.
    static Vec2 restPoint() {
        return (game.isLandscape() ? kLandscapeDesignSize : kDesignSize).centre();
    }
    // Where a design point of the poster or the list lies: their rest point is the middle of the
    // screen, whatever its shape.
    Vec2 placed(Vec2 design) const {
        return visibleSize.centre() + (design - restPoint()) * stretch();
    }

private:
    bool ended_ = false;
};

}  // namespace mirabun
