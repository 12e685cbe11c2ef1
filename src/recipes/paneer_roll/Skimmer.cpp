#include "recipes/paneer_roll/Skimmer.h"

namespace mirabun {
namespace {

// From the middle of the skimmer, in its picture's units, so that it holds on any screen.
constexpr Vec2 kHeadOffset{-100, -100};

}  // namespace

void Skimmer::touchMoved(Vec2 point) {
    tool.sprite->setPosition(point);
    params_.head->setPosition(point + kHeadOffset * scene.scaleMin);
    const bool loaded = params_.load->isVisible();
    const bool headMeetsMarker = loaded && params_.head->meets(*scene.dropZone);
    if (!scene.grip().hasArrived(headMeetsMarker, tool.goal.thing, kHeadOffset)) {
        return;
    }
    if (loaded) {
        params_.load->setVisible(false);
        scene.useTool(*tool.sprite);
        drop();
    } else {
        liftNearestRoll();
    }
}

void Skimmer::liftNearestRoll() {
    // From the head or from the finger, whichever is nearer. A roll that is gone comes last.
    const auto distance = [this](const Sprite* roll) {
        const Vec2 place = roll->worldBox().centre();
        return std::pair(!roll->isVisible(), std::min((params_.head->position() - place).length(),
                                                      (tool.sprite->position() - place).length()));
    };
    std::ranges::min(params_.panRolls, {}, distance)->setVisible(false);
    params_.load->setVisible(true);
    DelaySound(Sound::Whoosh);
    tool.goal = params_.loadedGoal;
    scene.dropZone->setPosition(tool.goal.marker);
    scene.ArrowMove(*tool.goal.hint);
}

}  // namespace mirabun
