#pragma once

#include <gmock/gmock.h>

#include "driver/Player.h"
#include "engine/Sprite.h"

namespace mirabun {

// For tests of the engine: an empty scene on a screen of 200 by 200, in place of the game's.
class Stage : public testing::Test {
protected:
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kNight{0, 0, 0, 255};

    Stage();

    // Puts a file where the engine looks for assets.
    void addAsset(const std::string& name, std::string_view content) const;
    // A square of 20 by 20, "red.png" or "green.png".
    Sprite* addSquare(Node* parent, const std::string& colour, Vec2 position, int z = 0) const;

    TemporaryFolder assets;
    Player player{{.size = {200, 200}, .assets = assets.path()}};
    Scene scene = std::make_shared<Node>();
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (arg - Vec2(x, y)).length() < 1e-3;
}

}  // namespace mirabun
