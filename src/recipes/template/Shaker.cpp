#include "recipes/template/Shaker.h"

#include "engine/Files.h"

namespace mirabun {
namespace {

constexpr int kShakerZ = 7;
constexpr Vec2 kParked{1392, 704};
constexpr Vec2 kHoles{79, 176};

enum Pose { kAtRest = 1, kHeld, kPouring };

std::string picture(const Seasoning& seasoning, Pose pose) {
    return numbered(seasoning.pictures, pose, ".png");
}

}  // namespace

Shaker::Shaker(RecipeScene& scene, const Params& params)
    : scene_(scene),
      params_(params),
      shaker(scene.addProp(picture(kSalt, kAtRest), scene.onTable(kParked), kShakerZ)) {}

Tool Shaker::tool(const Seasoning& seasoning) const {
    return {.sprite = shaker,
            .rest = scene_.onTable(624, 704),
            .target = params_.target,
            .hint = {scene_.onTable(617, 860)},
            .heldHint = Hint{params_.heldHint},
            .restPicture = picture(seasoning, kAtRest),
            .heldPicture = picture(seasoning, kHeld),
            .picksAgain = true,
            .onEnter = [shaker = shaker, entryPicture = seasoning.entryPicture] {
                if (entryPicture) {
                    shaker->setPicture(entryPicture);
                }
            }};
}

Step& Shaker::addStep(const Seasoning& seasoning, Vec2 pourPoint, Node* layer) const {
    Particles* grains = addStream(shaker, seasoning.particles, kHoles, -180);
    grains->setScale({0.9, 0.7});
    if (seasoning.grain) {
        grains->setPicture(seasoning.grain);
    }
    const Timing& timing = params_.timing;
    return scene_.addStep<Pour>(tool(seasoning),
                                Pour::Params{.at = pourPoint,
                                             .moveSeconds = 0,
                                             .angle = -120,
                                             .pouringPicture = picture(seasoning, kPouring),
                                             .shakeSeconds = timing.shakeSeconds,
                                             .holdSeconds = timing.holdSeconds,
                                             .turnBackSeconds = timing.turnBackSeconds,
                                             .vessel = params_.vessel,
                                             .park = scene_.onTable(kParked),
                                             .stream = grains,
                                             .sound = Sound::PowderLoop,
                                             .flow = timing.flow,
                                             .fills = layer,
                                             .fade = timing.fade});
}

}  // namespace mirabun
