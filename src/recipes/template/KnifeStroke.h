#pragma once

#include "recipes/template/Drag.h"

namespace mirabun {

// The player brings the knife to the food. It then makes its stroke by itself and goes back to
// rest.
class KnifeStroke : public Drag {
public:
    struct Params {
        Vec2 from;
        Vec2 to;
        // Optional: the knife's picture during the stroke; the tool's rest picture follows it.
        std::string picture;
        // At the end of the stroke.
        Callback onCut;
        // Between the knife's return and the next step.
        Action afterwards = delay(0);
    };

    KnifeStroke(RecipeScene& scene, Tool knife, Params params);

private:
    void drop() override;

    Params params_;
};

}  // namespace mirabun
