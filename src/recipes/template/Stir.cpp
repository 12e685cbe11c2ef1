/*
 * Turns finger moves into stirring: a move places the spoon, and if it meets the marker, the dish
 * turns and the stir may be heard and counted. At the end count the step closes itself, and the
 * sequence in `drop` leads to the next step.
 */
#include "recipes/template/Stir.h"

namespace mirabun {
namespace {

constexpr int kSpoonZ = 4;
constexpr double kDegreesPerMove = 5;
constexpr double kSoundSeconds = 2.14;
constexpr double kCountSeconds = 0.1;
constexpr Vec2 kMixingBowlAt{384, 365};

}  // namespace

Sprite* addMixingBowl(RecipeScene& scene) {
    return scene.addProp("S_screen3_bowl.png", scene.onTable(kMixingBowlAt));
}

Step& Stir::addBowlStep(RecipeScene& scene, Sprite* bowl, Vec2 marker, Params params) {
    params.box = scene.onTable({287, 354}, {574, 649});
    params.strokePicture = "sw1_spon1.png";
    params.park = scene.onTable(1314, 535);
    const Tool spoon{.sprite = scene.addProp("sw1_spon.png", params.park, kSpoonZ),
                     .rest = scene.onTable(414, 535),
                     .hint = {scene.onTable(378, 636), 180},
                     .goal = {{bowl}, marker},
                     .restPicture = "sw1_spon.png"};
    return scene.addStep<Stir>(spoon, std::move(params));
}

void Stir::touchMoved(Vec2 point) {
    // A finger outside the box leaves the spoon where it was, but the move still goes on to the
    // marker test.
    if (params_.box.contains(point)) {
        tool.sprite->setPosition(point);
    }
    if (meetsMarker()) {
        stroke();
    }
}

void Stir::stroke() {
    params_.mixLayer->setRotation(params_.mixLayer->rotation() + kDegreesPerMove);
    showPicture(params_.strokePicture);
    // The sound takes its turns on the scene and the count on the background, so the long wait
    // between sounds does not hold back the counting.
    if (scene.takeTurn(kSoundSeconds)) {
        DelaySound(Sound::Stir);
    }
    if (scene.background->takeTurn(kCountSeconds)) {
        params_.onCount(++stepProgress);
        // The count rises by one and is not reset, so this holds once, after onCount has been
        // given the end count. At one count per 0.1 seconds, 50 counts take about five seconds.
        if (stepProgress == params_.endCount) {
            scene.useTool(*tool.sprite);
            drop();
        }
    }
}

void Stir::stopStirring() {
    DelaySound(Sound::StopAll);
    showPicture(tool.restPicture);
}

void Stir::release() {
    stopStirring();
    Drag::release();
}

void Stir::drop() {
    stopStirring();
    tool.sprite->run(sequence(moveTo(kEntrySeconds, tool.rest), scene.praise(vessel()),
                              moveTo(kReturnSeconds, params_.park), delay(params_.endDelay),
                              scene.nextStep()));
}

}  // namespace mirabun
