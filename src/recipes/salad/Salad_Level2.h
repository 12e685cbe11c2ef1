#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The salad's second scene: put each egg on the board, cut it, and serve it.
class Salad_Level2 : public RecipeScene {
public:
    Salad_Level2();

private:
    void addSprites() override;
    void addSteps() override { addTakeStep(); }
    // Each egg's further steps are added once the player has chosen it.
    void addTakeStep();
    void addCutStep(Sprite* egg);
    void addServeStep(Sprite* egg);
    void serve(Sprite* egg);
    void clearTable();
    // The plates and the knife slide in for the first egg, and stay for the second.
    Entry entry() const { return eggsPlated == 0 ? Entry::SlidesIn : Entry::InPlace; }

    Sprite* choppingBoard = nullptr;
    Sprite* eggPlate = nullptr;
    Sprite* servingPlate = nullptr;
    Sprite* knife = nullptr;
    std::vector<PieceDrag::Piece> eggs;
    size_t eggsPlated = 0;
};

}  // namespace mirabun
