#pragma once

#include "engine/Widgets.h"
#include "menus/Popup.h"
#include "menus/WebFeed.h"

namespace mirabun {

// The scrolling list of more games. It downloads the icons one after another; once all are held,
// every later list is built at once, without the network.
class RingAlert_MoreGame : public Popup {
public:
    void init() override;

private:
    void connect();
    void onFeed(const std::vector<FeedEntry>& entries);
    void requestIcon();
    void onIcon(TexturePtr icon);
    void addList();
    void addBox(ScrollView& gameScroll, int index);
    void popIn();
    void onwebMoreApp(int index) const;
    void onwebClose();
    void onwebCloseDelay();
    void end();
    void onTouchesMoved(Vec2 point) override { logPoint("Move", point); }

    Sprite* blackScreen = nullptr;
    Sprite* listPanel = nullptr;
    Button* closeButton = nullptr;
    std::vector<Sprite*> gameIcons;
    std::vector<Node*> connecting_;
    int iconCount = 0;
};

}  // namespace mirabun
