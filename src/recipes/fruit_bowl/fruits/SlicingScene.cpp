#include "recipes/fruit_bowl/fruits/SlicingScene.h"

#include "engine/Files.h"

namespace mirabun {
namespace {

constexpr double kSliceGap = 20;
// The slices that are pushed aside come to lie where the fingertip shows the knife. The knife
// waits higher up, on the board, with its blade under the fingertip and above the slices.
constexpr Vec2 kKnifeBesideSlices{670, 375};

}  // namespace

void SlicingScene::addSprites() {
    addBowl({table_.pieces});
    addChoppingBoard();
    fruitSprite = addProp(table_.pieces.picture, onFruit(table_.piecesHome));
    fruitSprite->setVisible(false);
    for (int i = 0; i <= std::ssize(table_.cuts); ++i) {
        fruitSlices.push_back(
            addProp(numbered(table_.slices, i + 1, ".png"), fruitHome, table_.firstSliceZ - i));
    }
    addKnife();
}

void SlicingScene::addSteps() {
    for (size_t i = 0; i < table_.cuts.size(); ++i) {
        KnifeStroke::Params stroke{.onCut = [this, i] { pushAside(i); }};
        if (i + 1 == table_.cuts.size()) {
            stroke.afterwards = call([this] { showPieces(); });
        }
        addCutStep(table_.cuts[i], {.entry = i == 0 ? Entry::SlidesIn : Entry::InPlace}, stroke,
                   kKnifeBesideSlices);
    }
    addCarryStep({.rest = onFruit(table_.piecesHome)});
}

// Far enough to leave room for the slices that are still to be cut.
void SlicingScene::pushAside(size_t slice) {
    const auto gaps = static_cast<double>(table_.cuts.size() - slice);
    fruitSlices[slice]->run(moveBy(kReturnSeconds, onScreen(gaps * kSliceGap, 0)));
}

void SlicingScene::showPieces() {
    fruitSprite->setVisible(true);
    for (Sprite* slice : fruitSlices) {
        slice->setVisible(false);
    }
}

}  // namespace mirabun
