/*
 * Builds pouring steps that share one shaker sprite, which is made once and parked to the side.
 * For each seasoning addStep hangs a separate stream on that sprite and passes Pour a tool with
 * that seasoning's pictures, so the sprite changes its look from step to step.
 */
#include "recipes/template/Shaker.h"

#include "engine/Files.h"
#include "recipes/template/SideTool.h"

namespace mirabun {
namespace {

constexpr int kShakerZ = 7;
constexpr Vec2 kRest{624, 704};
constexpr Vec2 kParked{1392, 704};
constexpr Vec2 kHoles{79, 176};
// From the shaker's middle, where the finger holds it.
constexpr Vec2 kHolesFromMiddle{0, 76};

// The values are the numbers in the picture names, so their order matters.
enum Pose { kAtRest = 1, kHeld, kPouring };

std::string picture(const Seasoning& seasoning, Pose pose) {
    return numbered(seasoning.pictures, pose, ".png");
}

}  // namespace

Shaker::Shaker(RecipeScene& scene, Goal goal, const Timing& timing)
    : scene_(scene),
      goal_(std::move(goal)),
      timing_(timing),
      shaker(scene.addProp(picture(kSalt, kAtRest), scene.onTable(kParked), kShakerZ)) {}

Tool Shaker::tool(const Seasoning& seasoning) const {
    Tool tool = sideTool(scene_, shaker, goal_, kRest);
    tool.restPicture = picture(seasoning, kAtRest);
    tool.heldPicture = picture(seasoning, kHeld);
    tool.picksAgain = true;
    tool.workingEnd = kHolesFromMiddle;
    if (const char* entryPicture = seasoning.entryPicture) {
        // The sprite pointer is copied into the callback, which therefore does not depend on this
        // Shaker staying alive.
        tool.onEnter = [shaker = shaker, entryPicture] { shaker->setPicture(entryPicture); };
    }
    return tool;
}

Step& Shaker::addStep(const Seasoning& seasoning, Vec2 pourPoint, Node* layer) const {
    Particles* grains = addStream(shaker, seasoning.particles, kHoles, -180);
    grains->setScale({0.9, 0.7});
    if (seasoning.grain) {
        grains->setPicture(seasoning.grain);
    }
    // Moving takes no time, so the tilt lasts as long as Pour's default turn, 0.5 s. With 0.1 s
    // before the shake, the brisk flow at 0.6 starts with the shaking, and the default one at 1.6
    // as a shake of 1 s ends. As a fade span is given, the falling time of the grains is not added
    // to it.
    return scene_.addStep<Pour>(tool(seasoning),
                                Pour::Params{.at = pourPoint,
                                             .moveSeconds = 0,
                                             .angle = -120,
                                             .pouringPicture = picture(seasoning, kPouring),
                                             .shakeSeconds = timing_.shakeSeconds,
                                             .holdSeconds = timing_.holdSeconds,
                                             .turnBackSeconds = timing_.turnBackSeconds,
                                             .park = scene_.onTable(kParked),
                                             .stream = grains,
                                             .sound = Sound::PowderLoop,
                                             .flow = timing_.flow,
                                             .fills = layer,
                                             .fade = timing_.fade});
}

}  // namespace mirabun
