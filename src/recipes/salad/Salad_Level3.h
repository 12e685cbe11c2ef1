#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The salad's third scene: fill the bowl, season it and toss it.
class Salad_Level3 : public RecipeScene {
public:
    Salad_Level3();

private:
    void addSprites() override;
    void addSteps() override;
    void addPlateStep(size_t index);
    void onStirCount(int count);

    Sprite* mixingBowl = nullptr;
    std::vector<Sprite*> bowlPieces;
    Sprite* mixLayer = nullptr;
    Sprite* plate = nullptr;
};

}  // namespace mirabun
