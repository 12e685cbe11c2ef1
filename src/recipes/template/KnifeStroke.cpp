/*
 * Plays the cut once Drag finds that the knife has arrived, from a fixed start and not from where
 * the finger left it.
 */
#include "recipes/template/KnifeStroke.h"

namespace mirabun {
namespace {

constexpr double kStrokeSeconds = 1;
constexpr Vec2 kKnifeTip{0, 180};

}  // namespace

KnifeStroke::KnifeStroke(RecipeScene& scene, Tool knife, Params params)
    : Drag(scene, std::move(knife)), params_(std::move(params)) {
    // Replaces any value the caller gave; at 180 design units, Grip tries up to 14 points from
    // finger to tip.
    tool.workingEnd = kKnifeTip;
}

void KnifeStroke::drop() {
    DelaySound(Sound::Cut);
    showPicture(params_.picture);
    tool.sprite->setPosition(params_.from);
    tool.sprite->run(sequence(moveTo(kStrokeSeconds, params_.to), call(params_.onCut),
                              call([this] { showPicture(tool.restPicture); }),
                              moveTo(kReturnSeconds, tool.rest), params_.afterwards,
                              scene.nextStep()));
}

}  // namespace mirabun
