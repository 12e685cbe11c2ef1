#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The player takes a slice off its plate, which is the tool, and drags it to the target. A touch
// anywhere on the plate swaps the slice that lies there for the one that is carried.
class SliceDrag : public Drag {
public:
    SliceDrag(RecipeScene& scene, Tool plate, Node& lying, Node& carried, Callback onDrop)
        : Drag(scene, std::move(plate), std::move(onDrop)), lying_(lying), carried_(carried) {}

    void arm() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void release() override;

private:
    Node& lying_;
    Node& carried_;
};

}  // namespace mirabun
