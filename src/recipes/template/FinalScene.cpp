#include "recipes/template/FinalScene.h"

#include <utility>

namespace mirabun {
namespace {

// The sign waits at this design height, above the top of the screen.
constexpr double kSignWaitingY = 1200;
constexpr double kSignScale = 0.9;
// How far it bobs about its landing point, in design units.
constexpr double kSignBob = 30;

SceneSetup asFinal(SceneSetup setup) {
    setup.opening = Opening::Board;
    setup.hasNutritionItem = false;
    setup.nextSound = "camera.mp3";
    setup.Next_Wait = ScreenManager::onLastScreen;
    return setup;
}

}  // namespace

FinalScene::FinalScene(SceneSetup setup) : RecipeScene(asFinal(std::move(setup))) {}

void FinalScene::init() {
    RecipeScene::init();
    nextItem->setPicture("BT_Camera.png");
}

void FinalScene::GeneratingRenderTexture2(const std::vector<Node*>& props) const {
    Snapshot(*this, props).save(kPhotoFile);
}

void FinalScene::addSign(const std::string& picture, Vec2 landing, double drift) {
    landing_ = landing + Vec2{drift, 0};
    tapToEatHint = addSprite(this, picture, {landing.x, kSignWaitingY * scaleY}, kMenuZ);
    tapToEatHint->setScale(kSignScale * scaleMin);
    tapToEatHint->setGlobalZ(1);
}

void FinalScene::begin() {
    const Vec2 bob{0, kSignBob * scaleMin};
    tapToEatHint->run(sequence(delay(0.5), moveTo(1, landing_), moveTo(0.75, landing_ - bob),
                               moveTo(0.75, landing_ + bob), moveTo(0.75, landing_), hide(),
                               call([this] { onSignGone(); })));
}

void FinalScene::revealCamera(double praiseDelay) {
    if (!std::exchange(cameraRevealed, true)) {
        nextItem->run(
            sequence(delay(0.5), revealNext(), after(praiseDelay, [this] { praiseAloud(); })));
    }
}

}  // namespace mirabun
