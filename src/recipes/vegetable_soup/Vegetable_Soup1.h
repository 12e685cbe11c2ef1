#pragma once

#include "recipes/template/Pour.h"
#include "recipes/template/Stove.h"

namespace mirabun {

// The vegetable soup's first scene: cook it, from lighting the stove to turning it off.
class Vegetable_Soup1 : public RecipeScene {
public:
    // What is tipped into the pan from the plate or the seasoning bowl.
    struct Helping {
        const char* heap;
        const char* piece;
        const char* inPan;
        const char* voice;
    };

    // What is spooned into the pan, in two spoonfuls.
    struct Liquid {
        const char* inBowl;
        const char* inSpoon;
        const char* stream;
        const char* inPan;
        // How far the first spoonful spreads, as a share of the pan.
        double firstSpread;
        const char* voice;
    };

    Vegetable_Soup1();

private:
    // A dish that brings one helping after another.
    struct Carrier {
        Sprite* dish = nullptr;
        Sprite* content = nullptr;
        Particles* pieces = nullptr;
        double backSeconds = 0;
    };

    void addSprites() override;
    Carrier addCarrier(const char* picture, const Helping& first, double backSeconds);
    void onNextLevel() override;

    void addSteps() override;
    // Returns the helping's layer in the pan.
    Sprite* addTippingStep(const Carrier& carrier, const Helping& helping);
    void addStirStep(int endCount, std::function<void(int count)> onCount);
    void addSpoonSteps(const Liquid& liquid);
    Step& addSpoonfulStep(Tool tool, Callback onDrop);
    void addShakerSteps();
    void addLidSteps();

    // A tool that waits at a point of the table, and is to be brought over the pan.
    Tool panTool(Sprite* sprite, Vec2 rest) const;
    void soften(int stirCount);
    void bringLiquid(const Liquid& liquid);
    void emptySpoon(Sprite* layer, double spread, Action afterwards);

    std::optional<Stove> stove;
    // The oil, and the parent of every layer of the soup; stirring turns it.
    Sprite* soupBase = nullptr;
    std::vector<Sprite*> vegetableLayers;
    Sprite* readySoup = nullptr;
    Sprite* readySoupTop = nullptr;
    Carrier plate;
    Carrier seasoningBowl;
    Sprite* spatula = nullptr;
    Sprite* soupBowl = nullptr;
    Sprite* bowlSauce = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoonLoad = nullptr;
    Sprite* spoonStream = nullptr;
    Sprite* lid = nullptr;
};

}  // namespace mirabun
