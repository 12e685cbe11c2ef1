#include "recipes/template/EatingScene.h"

#include "engine/Engine.h"
#include "engine/Particles.h"

namespace mirabun {
namespace {

// Over the still picture of the food, as the dish's near wall is.
constexpr int kFrontZ = 11;
constexpr int kCrumbsZ = 14;
constexpr int kBitesForCamera = 7;
// The shape of one bite, and the edge that it leaves on the food.
constexpr const char* kBiteBrush = "eating.png";
constexpr const char* kBiteEdge = "eating_edge.png";
constexpr double kBiteScale = 1.1;

}  // namespace

EatingScene::EatingScene(Dish dish, Callback adIfActive)
    : FinalScene({.tableHeight = dish.y,
                  .backdrop = Backdrop::Table,
                  .adIfActive = std::move(adIfActive)}),
      dish_(std::move(dish)) {}

void EatingScene::addSprites() {
    const Vec2 place = onTable(384, dish_.y);
    dishBack = addProp(dish_.back, place);
    std::vector<Node*> food;
    std::optional<Rect> foodBox;
    for (const std::string& picture : dish_.food) {
        Sprite* eatable = addCentred(dishBack, picture);
        food.push_back(eatable);
        foodBox = foodBox ? foodBox->united(eatable->drawnBox()) : eatable->drawnBox();
    }
    std::vector<Node*> dish{dishBack};
    if (!dish_.front.empty()) {
        dish.push_back(addProp(dish_.front, place, kFrontZ));
    }
    GeneratingRenderTexture2(dish);
    addSign("tap_to_eat.png", dish);
    // The food alone, so that a bite takes nothing of the dish.
    fullDishTexture = add<Snapshot>(kSnapshotZ, *this, food, Snapshot::Ground::Clear);
    leftovers = std::make_unique<Leftovers>(*fullDishTexture, foodBox.value_or(Rect{}), scaleMin);
    for (Node* eatable : food) {
        eatable->setVisible(false);
    }
}

void EatingScene::onTouchesBegan(Vec2 point) {
    FinalScene::onTouchesBegan(point);
    if (dishBack->isAt(point)) {
        bite(point);
    }
}

void EatingScene::bite(Vec2 point) {
    logDebug("Count=%d", ++biteCount);
    audio().playEffect("eat_sound_effect.mp3");
    addParticles(this, "biting.plist", point, kCrumbsZ);
    fullDishTexture->paintOver(kBiteEdge, point, kBiteScale * scaleMin);
    leftovers->eat(fullDishTexture->cutOut(kBiteBrush, point, kBiteScale * scaleMin));
    if (biteCount >= kBitesForCamera) {
        revealCamera();
    }
}

}  // namespace mirabun
