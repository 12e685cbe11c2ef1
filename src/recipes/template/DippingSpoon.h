#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// One spoonful. The first tap dips the spoon, the second picks it up; let go, it stays loaded.
class DippingSpoon : public Drag {
public:
    // The spoon's opacity tells whether it is loaded; the two look alike.
    static constexpr int kEmpty = kOpaque;
    static constexpr int kLoaded = kOpaque - 1;

    struct Params {
        // What lies in the spoon: a child of it, transparent while the spoon is empty.
        Node* load = nullptr;
        // The spoon goes down for this long, and up for as long.
        double dipSeconds = 0.3;
        // How far it goes down; ten design units each way if not given.
        std::optional<Vec2> dipOffset;
        // The spoon may be picked up as soon as it starts to rise.
        bool armsAtBottom = false;
        bool dipClosesInput = false;
        bool dipWhooshes = true;
        // Optional: takes the spoonful from its source.
        Callback onDip;
        // Plays the rest of the step, and ends it with `ToolEntry`.
        Callback onDrop;
    };

    DippingSpoon(RecipeScene& scene, Tool tool, Params params)
        : Drag(scene, std::move(tool), params.onDrop), params_(std::move(params)) {}

    // The usual way to empty the spoon, which takes 3.5 s: set at a point, it tilts while its load
    // fades (from 0.5 s to 2.5 s), goes back to rest, and then runs `afterwards`.
    static void tipOut(const Tool& spoon, Node& load, Vec2 at, Action afterwards);

private:
    void pick() override;
    void drop() override;
    void dip();

    Params params_;
};

}  // namespace mirabun
