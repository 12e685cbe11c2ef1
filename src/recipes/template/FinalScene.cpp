#include "recipes/template/FinalScene.h"

#include <utility>

#include "engine/Engine.h"
#include "menus/WebFeed.h"

namespace mirabun {
namespace {

constexpr double kSignScale = 0.75;
// How far it bobs about its landing point, and its clearance above the dish at its lowest, in
// design units.
constexpr double kSignBob = 30;
constexpr double kSignClearance = 6;

SceneSetup asFinal(SceneSetup setup) {
    setup.opening = Opening::Board;
    setup.hasNutritionItem = false;
    setup.nextSound = "camera.mp3";
    setup.Next_Wait = ScreenManager::onLastScreen;
    return setup;
}

// What the nodes and their children draw, hidden or not.
Rect drawnBoxOf(const std::vector<Node*>& nodes) {
    std::optional<Rect> box;
    for (Node* node : nodes) {
        for (const PlacedNode& placed : drawingOrder(*node, Hidden::Include)) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(placed.node)) {
                const Rect drawn = sprite->drawnBox();
                box = box ? box->united(drawn) : drawn;
            }
        }
    }
    return box.value_or(Rect{});
}

}  // namespace

FinalScene::FinalScene(SceneSetup setup) : RecipeScene(asFinal(std::move(setup))) {}

void FinalScene::init() {
    RecipeScene::init();
    nextItem->setPicture("BT_Camera.png");
}

void FinalScene::GeneratingRenderTexture2(const std::vector<Node*>& props) const {
    keepDishPhoto(Snapshot(*this, props).read());
}

void FinalScene::addSign(const std::string& picture, const std::vector<Node*>& dish) {
    const Rect shown = drawnBoxOf(dish);
    tapToEatHint = addSprite(this, picture, {}, kMenuZ);
    tapToEatHint->setScale(kSignScale * scaleMin);
    tapToEatHint->setGlobalZ(1);
    // Where it draws, about its own position.
    const Rect sign = tapToEatHint->drawnBox();
    landing_ = {shown.centre().x, shown.high().y + (kSignBob + kSignClearance) * scaleMin - sign.y};
    // Beside the screen at the height where it lands, so that it passes over nothing on its way.
    tapToEatHint->setPosition({-sign.width, landing_.y});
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
