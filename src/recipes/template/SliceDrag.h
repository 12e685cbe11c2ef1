#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The player takes a slice of bread off its plate. The slice that lies there gives way to a larger
// one, the tool, which is hidden while nobody holds it. The plate slides in to the tool's rest
// point.
class SliceDrag : public Drag {
public:
    struct Params {
        Node* plate = nullptr;
        Node* lying = nullptr;
        // What the finger must come down on: the one or the other.
        Node* handle = nullptr;
        Callback onDrop;
    };

    SliceDrag(RecipeScene& scene, Tool carried, const Params& params);

    void enter() override;
    void arm() override;
    void touchBegan(Vec2 point) override;

private:
    Params params_;
};

}  // namespace mirabun
