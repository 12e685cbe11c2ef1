#pragma once

#include "recipes/paneer_roll/Rolls.h"
#include "recipes/template/Stove.h"

namespace mirabun {

// The paneer roll's third scene: fry the rolls, and lift them out of the pan.
class Paneer_Roll3 : public RecipeScene {
public:
    Paneer_Roll3();

private:
    void addSprites() override;
    void addSteps() override;
    void addFryStep();
    void slideIntoPan(size_t index);
    // The rolls sizzle and brown by themselves, and then the next step begins.
    void RoollAction();
    Action brown(int stage);
    void stopFrying();
    void addSkimStep(size_t index);
    void serve(size_t index);

    std::optional<Stove> stove;
    Sprite* panOil = nullptr;
    Rolls panRolls{};
    Node* fryParticle = nullptr;
    Sprite* plate = nullptr;
    Rolls plateRolls{};
    Sprite* skimmer = nullptr;
    Sprite* skimmerRoll = nullptr;
    Sprite* skimmerProxy = nullptr;
};

}  // namespace mirabun
