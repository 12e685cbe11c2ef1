#pragma once

#include "recipes/paneer_roll/Rolls.h"
#include "recipes/template/Drag.h"

namespace mirabun {

// The player takes a small slice of bread off its plate, and drags a large one, the tool, in its
// place.
class SliceDrag : public Drag {
public:
    // The tags of the slices on the plate: one is to be taken, and the rest are to be left alone.
    static constexpr int kOffered = 9;
    static constexpr int kWithheld = 10;
    // Where the large slice is while nobody holds it, as a design point of the screen.
    static constexpr Vec2 kParked{5000, 9522};

    SliceDrag(RecipeScene& scene, Tool boardSlice, const Rolls& plateSlices, Callback onDrop)
        : Drag(scene, std::move(boardSlice), std::move(onDrop)), plateSlices(plateSlices) {}

    void touchBegan(Vec2 point) override;
    void release() override;

private:
    void drop() override;

    Rolls plateSlices;
    Sprite* pickedSlice = nullptr;
};

}  // namespace mirabun
