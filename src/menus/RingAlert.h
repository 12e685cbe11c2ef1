#pragma once

#include "engine/Widgets.h"
#include "menus/Popup.h"
#include "menus/WebFeed.h"

namespace mirabun {

// The poster of another game. On the title screen it comes from the feed, and five slots take
// turns; on the final screen the one last closed comes from the cache.
class RingAlert : public Popup {
public:
    static bool hasCachedPoster();

    void init() override;

private:
    void addPoster();
    void requestPoster();
    void onFeed(const std::vector<FeedEntry>& entries);
    void onPicture(TexturePtr picture);
    // Calls `onNone` if there is no picture in the cache.
    void showCachedPicture(Callback onNone);
    void appear(TexturePtr picture, Callback onArrival = {});
    void generatePosterImage() const;
    // Whether the slot's file holds the poster on show, written whole.
    bool isKept() const;
    void onwebClose();
    void onwebCloseDelay();
    void end();
    Action hop(double seconds, double height) const;
    Vec2 belowScreen() const;
    // Twice the screen each way, so that the poster stays sharp, and never less than the design.
    int64_t mostPosterPixels() const;

    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override { logPoint("Move", point); }
    bool keepsTouches() const override { return isOnScreen(); }
    bool isOnScreen() const { return posterSprite && posterSprite->isVisible(); }

    const bool fromFeed_ = game.AlertIndex == PosterMode::FromFeed;
    int slot_ = 0;
    // Whether the poster on show has been closed, which the keeping of its picture may outlast.
    std::shared_ptr<bool> isClosed_ = std::make_shared<bool>(false);
    Sprite* posterSprite = nullptr;
    Button* closeButton = nullptr;
};

}  // namespace mirabun
