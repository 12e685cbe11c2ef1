#pragma once

#include "recipes/template/FinalScene.h"

namespace mirabun {

// The vegetable soup's last scene: feed it to the girl.
class Vegetable_Soup2 : public FinalScene {
public:
    Vegetable_Soup2();

private:
    void addSprites() override;
    void addSteps() override;
    void onSignGone() override { ToolEntry(); }

    Sprite* soupSurface = nullptr;
    Sprite* bowlFront = nullptr;
    Sprite* spoon = nullptr;
};

}  // namespace mirabun
