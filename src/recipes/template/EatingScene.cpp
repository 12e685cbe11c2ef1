#include "recipes/template/EatingScene.h"

#include "engine/Engine.h"
#include "engine/Particles.h"

namespace mirabun {
namespace {

constexpr int kCrumbsZ = 14;
constexpr int kBitesForCamera = 7;
// The shape of one bite.
constexpr const char* kBiteBrush = "eating.png";

}  // namespace

EatingScene::EatingScene(Dish dish, Callback adIfActive)
    : FinalScene({.tableHeight = dish.y,
                  .backdrop = Backdrop::Table,
                  .adIfActive = std::move(adIfActive)}),
      dish_(std::move(dish)) {}

void EatingScene::addSprites() {
    dishBack = addProp(dish_.back, onTable(384, dish_.y));
    for (const std::string& picture : dish_.food) {
        addCentred(dishBack, picture);
    }
    if (!dish_.front.empty()) {
        addCentred(dishBack, dish_.front);
    }
    fullDishTexture = add<Snapshot>(kSnapshotZ, *this, std::vector<Node*>{dishBack});
    fullDishTexture->save(kPhotoFile);
    for (const auto& eatable : dishBack->children()) {
        eatable->setVisible(false);
    }
    addSign("tap_to_eat.png", dishBack->position());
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
    fullDishTexture->cutOut(kBiteBrush, point, 1.1 * scaleMin);
    if (biteCount >= kBitesForCamera) {
        revealCamera();
    }
}

}  // namespace mirabun
