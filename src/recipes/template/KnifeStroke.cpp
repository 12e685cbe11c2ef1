#include "recipes/template/KnifeStroke.h"

namespace mirabun {
namespace {

constexpr double kStrokeSeconds = 1;

}  // namespace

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
