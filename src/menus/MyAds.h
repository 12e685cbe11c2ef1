#pragma once

#include <array>

#include "menus/ScaledLayer.h"

namespace mirabun {

// The banner strip. Ten times a second it chooses between no banner, the ad network's, and the
// house banner, whose three pictures take turns.
class MyAds : public ScaledLayer {
public:
    MyAds();
    void init() override;

private:
    void checkSchedule();
    void showHouseBanner(bool shown);
    void countHouseTick();
    void choosePicture();
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

    Sprite* stripPlate = nullptr;
    std::array<Sprite*, 3> houseBanners{};
    Sprite* bannerTouchArea = nullptr;
    Sprite* getItBadge = nullptr;
};

}  // namespace mirabun
