#pragma once

#include "recipes/template/FinalScene.h"
#include "recipes/template/Leftovers.h"

namespace mirabun {

// A last scene in which every tap on the dish takes a bite out of it.
class EatingScene : public FinalScene {
protected:
    struct Dish {
        // The design height at which it stands, in the middle of the table.
        double y;
        std::string back;
        // From the bottom up; all share the canvas of the back.
        std::vector<std::string> food;
        // Optional.
        std::string front;
    };

    explicit EatingScene(Dish dish, Callback adIfActive = {});

private:
    void addSprites() override;
    void onTouchesBegan(Vec2 point) override;
    void bite(Vec2 point);

    Dish dish_;
    Sprite* dishBack = nullptr;
    // The food. The live dish beneath it is empty, and shows through the bites.
    Snapshot* fullDishTexture = nullptr;
    std::unique_ptr<Leftovers> leftovers;
    int biteCount = 0;
};

}  // namespace mirabun
