#include "recipes/paneer_roll/Skimmer.h"

namespace mirabun {
namespace {

// From the middle of the skimmer, in its picture's units, so that it holds on any screen.
constexpr Vec2 kHeadOffset{-100, -100};
// The tag of a roll's box once the roll is gone.
constexpr int kLifted = 10;

}  // namespace

void Skimmer::touchMoved(Vec2 point) {
    tool.sprite->setPosition(point);
    params_.head->setPosition(point + kHeadOffset * scene.scaleMin);
    if (!params_.load->isVisible()) {
        tryToLift();
    } else if (params_.head->meets(*scene.dropZone)) {
        params_.load->setVisible(false);
        scene.useTool(*tool.sprite);
        drop();
    }
}

void Skimmer::tryToLift() {
    for (size_t i = 0; i < kRolls; ++i) {
        Sprite& box = *params_.rollBoxes[i];
        if (box.tag() != kLifted && params_.head->meets(box)) {
            box.setTag(kLifted);
            params_.panRolls[i]->setVisible(false);
            params_.load->setVisible(true);
            DelaySound(Sound::Whoosh);
            tool.heldHint = params_.loadedHint;
            scene.ArrowMove(params_.loadedHint);
            return;
        }
    }
}

}  // namespace mirabun
