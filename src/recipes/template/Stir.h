#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The player stirs. The spoon follows the finger inside a box, and every move over the marker
// turns the dish. Moves are counted at most ten times a second, and the count survives letting go.
class Stir : public Drag {
public:
    struct Params {
        Rect box;
        Node* mixLayer = nullptr;
        // Optional: the spoon's picture while it stirs.
        std::string strokePicture;
        int endCount = 50;
        Vec2 park;
        double endDelay = 0.5;
        // With 1 at the first stirring move, and so on up to the end count.
        std::function<void(int count)> onCount;
    };

    // Adds the wooden spoon, and the step in which it stirs the mixing bowl. Of the params, the
    // box, the stroke picture and the parking point are filled in.
    static Step& addBowlStep(RecipeScene& scene, Sprite* bowl, Vec2 marker, Params params);

    Stir(RecipeScene& scene, Tool tool, Params params)
        : Drag(scene, std::move(tool)), params_(std::move(params)) {}

    void touchMoved(Vec2 point) override;
    void release() override;

private:
    void stroke();
    void stopStirring();
    void drop() override;

    Params params_;
    int stepProgress = 0;
};

// The mixing bowl on the worktop, in which `addBowlStep` stirs.
Sprite* addMixingBowl(RecipeScene& scene);

}  // namespace mirabun
