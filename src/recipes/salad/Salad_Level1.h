/*
 * Declares a scene whose step callbacks work on sprites kept as members.
 */
#pragma once

#include "recipes/template/Drag.h"
#include "recipes/template/Stove.h"

namespace mirabun {

// The salad's first scene: boil two eggs.
class Salad_Level1 : public RecipeScene {
public:
    Salad_Level1();

private:
    void addSprites() override;
    void addSteps() override;
    void addWaterStep();
    Step& addEggStep(Entry entry, Sprite* eggInPan, const Action& afterwards);

    // Empty until addSprites builds it, and dereferenced by addSteps and its helpers.
    std::optional<Stove> stove;
    // In the order of the egg steps, whichever egg the player drops.
    std::array<Sprite*, 2> panEggs{};
    Sprite* panWater = nullptr;
    Node* bubbles = nullptr;
    Sprite* jug = nullptr;
    Sprite* plate = nullptr;
    std::vector<PieceDrag::Piece> eggs;
};

}  // namespace mirabun
