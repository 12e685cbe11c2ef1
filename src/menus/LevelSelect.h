/*
 * Ties a ChooserStrip and a CornerMenu to one screen, whose input gate also switches the strip.
 */
#pragma once

#include "menus/ChooserStrip.h"
#include "menus/CornerMenu.h"

namespace mirabun {

// The recipe chooser.
class LevelSelect : public Screen {
public:
    LevelSelect();
    void init() override;
    void onKeyReleased() override;

private:
    // The strip is read unchecked, so init must have filled it first.
    void onGateChanged() override { levelScroll->setEnabled(takesInput()); }
    void onTouchesBegan(Vec2 point) override { logPoint("began", point); }
    void onTouchesMoved(Vec2 point) override { logPoint("Move", point); }

    std::optional<ChooserStrip> levelScroll;
    std::optional<CornerMenu> cornerMenu_;
};

}  // namespace mirabun
