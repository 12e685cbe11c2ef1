#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

// The blender: the jug that waits on the table to be filled, and the base and the lid that join it
// when it is full.
class Blender {
public:
    static constexpr Vec2 kJugOnTable{250, 460};
    // In the jug's space.
    static constexpr Vec2 kMouth{130, 287};

    // The lid waits `capHeight` above the jug.
    Blender(RecipeScene& scene, int flavour, double capHeight);
    Blender(const Blender&) = delete;
    Blender& operator=(const Blender&) = delete;

    // The blender is put together, and the player switches it on and off again. The smoothie rises
    // behind a mask, which lies at the given z.
    void addSteps(int maskZ);

    Sprite* const mixerBase;
    // The parent of all that is in the jug.
    Sprite* const jugBack;
    Sprite* const jugFront;

private:
    void assemble();
    void GeneratingRenderTexture(int maskZ);
    void addSwitchStep(Action entry, Callback onPress);
    void switchOn();
    void switchOff();

    RecipeScene& scene_;
    Sprite* jugCap;
    Sprite* blenderButton;
    Sprite* blenderHand;
    Sprite* smoothieLiquid;
    Sprite* liquidSwirl;
};

}  // namespace mirabun
