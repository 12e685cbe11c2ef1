#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The stove with its knob, and the pan that slides onto it.
class Stove {
public:
    static constexpr Vec2 kPanOnTable{278, 473};
    // The middle of the pan's inside, in the pan's space.
    static constexpr Vec2 kPanMiddle{210, 176};

    Stove(RecipeScene& scene, int panZ);
    Stove(const Stove&) = delete;
    Stove& operator=(const Stove&) = delete;

    Sprite* pan() const { return pan_; }
    // The goal of all that is poured or tipped into the pan.
    Goal overPan() const;

    // The pan slides in, and the player turns the knob.
    void addLightStep();
    void addTurnOffStep(Callback onTurnedOff = {});
    // Adds the oil bottle, and the step that pours it; `oil` fades in meanwhile.
    void addOilStep(int bottleZ, Node* oil, Callback onPoured = {});

private:
    void turn(double knobAngle, int flameOpacity);

    RecipeScene& scene_;
    Sprite* flame;
    Sprite* knob;
    Sprite* tapHand;
    Sprite* pan_;
};

// Adds the cord of a stove or a blender, which runs off to the left from a point of it.
void addPowerCord(Node* machine, Vec2 at);

}  // namespace mirabun
