#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The fruit bowl's second scene: tip the four fruits into the big bowl, season them and stir.
class Fruit_Bowl2 : public RecipeScene {
public:
    Fruit_Bowl2();

private:
    void addSprites() override;
    void addSteps() override;
    void addPlateStep(size_t index);
    void addSeasoningSteps();
    void addStirStep();
    void onStirCount(int count);

    Sprite* bowl = nullptr;
    std::vector<Sprite*> bowlPieces;
    Sprite* mixPicture = nullptr;
    Sprite* saltLayer = nullptr;
    Sprite* pepperLayer = nullptr;
    Sprite* plate = nullptr;
    Sprite* plateFruit = nullptr;
};

}  // namespace mirabun
