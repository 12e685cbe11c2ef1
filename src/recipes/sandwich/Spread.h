#pragma once

#include "recipes/template/Drag.h"
#include "recipes/template/Snapshot.h"

namespace mirabun {

// The player spreads the filling with a knife. A brush under the blade erases a snapshot of the
// plain slice, so that the spread one beneath shows, until it has met every sensor on the slice.
// What is spread stays spread when the knife is let go.
class Spread : public Drag {
public:
    struct Params {
        Node* choppingBoard = nullptr;
        Node* breadSlice = nullptr;
        // Hidden until the snapshot covers it.
        Node* spreadBread = nullptr;
        // Thins out as the slice is covered.
        Node* creamDollop = nullptr;
        // Hidden until the blade meets the slice.
        Node* knifeCream = nullptr;
        int snapshotZ = 0;
        Vec2 park;
    };

    Spread(RecipeScene& scene, Tool knife, const Params& params);

    void touchMoved(Vec2 point) override;

private:
    void pick() override;
    void drop() override;
    void GeneratingRenderTexture();
    bool isBrushOnSlice() const;
    void startRubbing();
    void coverSensors();

    Params params_;
    Sprite* spreadBrush;
    std::vector<Sprite*> coverageSensors;
    // Taken when the knife is first picked up.
    Snapshot* spreadTexture = nullptr;
    size_t stepProgress = 0;
};

}  // namespace mirabun
