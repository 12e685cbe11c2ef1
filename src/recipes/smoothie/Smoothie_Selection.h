#pragma once

#include "menus/ChooserStrip.h"
#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The smoothie's first scene: choose one of the six.
class Smoothie_Selection : public RecipeScene {
public:
    Smoothie_Selection();

private:
    void addSprites() override;
    void begin() override;
    // The strip does not wait for the scene's input: a smoothie can be chosen from the start.
    void onGateChanged() override { smoothieStrip->setEnabled(!isBlocked()); }

    std::optional<ChooserStrip> smoothieStrip;
};

}  // namespace mirabun
