#pragma once

#include "recipes/template/Pour.h"

namespace mirabun {

// The sandwich's first scene: spoon cream cheese into the bowl, add vegetables, season and mix.
class Sandwich_Level1 : public RecipeScene {
public:
    Sandwich_Level1();

private:
    struct Vegetable;

    void addSprites() override;
    void addSteps() override;
    Goal bowlGoal(Vec2 marker) const;
    void addCheeseSteps();
    // The sizes are those that the spoonful leaves the cheese at, on the plate and in the bowl.
    Step& addSpoonful(const Tool& spoon, double onPlate, double inBowl, Action afterwards);
    void addVegetableStep(const Vegetable& vegetable);
    void addSeasoningSteps();
    void onStirCount(int count);

    Sprite* mixingBowl = nullptr;
    // All else in the bowl is its child, and turns with it.
    Sprite* cheeseLayer = nullptr;
    // The cheese and the vegetables, which give way to the mixed filling.
    std::vector<Sprite*> bowlLayers;
    Sprite* mixedLayer = nullptr;
    Sprite* plate = nullptr;
    Sprite* plateCheese = nullptr;
    Particles* ingredientParticle = nullptr;
    Sprite* dipSpoon = nullptr;
    Sprite* spoonLoad = nullptr;
};

}  // namespace mirabun
