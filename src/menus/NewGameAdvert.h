#pragma once

#include "menus/ScaledLayer.h"
#include "menus/WebFeed.h"

namespace mirabun {

// The framed icon of a new game on the title screen. It stays hidden until its icon has been
// downloaded, which happens once in a run.
class NewGameAdvert : public ScaledLayer {
public:
    void init() override;

    bool isHit(Vec2 point) const { return newGameFrame->isVisible() && newGameFrame->isAt(point); }
    // Pulses, then opens the game's store page.
    void open();

private:
    void requestNewGameIconWeb();
    void onFeed(const std::vector<FeedEntry>& entries);
    void showIcon();

    Sprite* newGameFrame = nullptr;
    Sprite* newGameIcon = nullptr;
};

}  // namespace mirabun
