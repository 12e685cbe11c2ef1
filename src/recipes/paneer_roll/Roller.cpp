/*
 * Moves the tool with the finger and counts the moves that meet the marker, dropping the tool at
 * the 80th.
 */
#include "recipes/paneer_roll/Roller.h"

namespace mirabun {
namespace {

constexpr int kStrokes = 80;
constexpr double kSoundSeconds = 3.16;

}  // namespace

void Roller::touchMoved(Vec2 point) {
    tool.sprite->setPosition(point);
    if (!meetsMarker()) {
        return;
    }
    if (scene.background->takeTurn(kSoundSeconds)) {
        scene.hideHand();
        DelaySound(Sound::Roll);
    }
    // Testing for equality ends the step once, even if more moves follow.
    if (++stepProgress == kStrokes) {
        scene.useTool(*tool.sprite);
        DelaySound(Sound::StopAll);
        drop();
    }
}

}  // namespace mirabun
