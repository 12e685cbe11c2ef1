/*
 * Gives each test a folder with two square pictures, an empty scene on show and a cleared list of
 * events.
 */
#include "support/Stage.h"

#include "engine/Files.h"

namespace mirabun {

Stage::Stage() {
    constexpr int kSide = 20;
    Image{kSide, kSide, std::vector(kSide * kSide, kRed)}.save(assets.path() / "red.png");
    Image{kSide, kSide, std::vector(kSide * kSide, kGreen)}.save(assets.path() / "green.png");
    director().replaceScene(scene);
    player.wait(kFrameSeconds);
    // Comes last, so that events from the start and the first frame are not taken for the test's
    // own.
    player.forgetEvents();
}

void Stage::addAsset(const std::string& name, std::string_view content) const {
    writeFile(assets.path() / name, content);
}

Sprite* Stage::addSquare(Node* parent, const std::string& colour, Vec2 position, int z) const {
    return addSprite(parent, colour + ".png", position, z);
}

}  // namespace mirabun
