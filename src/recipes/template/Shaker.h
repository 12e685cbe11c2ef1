#pragma once

#include "recipes/template/Pour.h"

namespace mirabun {

struct Seasoning {
    // The start of the shaker's picture names, which end in 1 (at rest), 2 (held) and 3 (pouring).
    const char* pictures;
    const char* particles = "pepper.plist";
    // Optional: the picture of one grain, in place of the particle file's own.
    const char* grain = nullptr;
    // Optional: the shaker's picture as it slides in.
    const char* entryPicture = nullptr;
};

inline constexpr Seasoning kSalt{"salt_", "sw_salt_d1.plist"};
inline constexpr Seasoning kPepper{"pepper_"};

// The one shaker of a scene, dressed anew for each seasoning.
class Shaker {
public:
    struct Timing {
        double shakeSeconds = 1;
        double holdSeconds = 1.5;
        double turnBackSeconds = 0.5;
        Span flow{1.6, 1.4};
        Span fade{1.7, 1};
    };
    // The seasoning falls while the shaker shakes, and it comes straight back.
    static constexpr Timing kBrisk{1, 0.5, 0.5, {0.6, 1}, {0.6, 1}};

    Shaker(RecipeScene& scene, Goal goal, const Timing& timing);

    // Adds the step that shakes a seasoning at a point, and so fades its layer in.
    Step& addStep(const Seasoning& seasoning, Vec2 pourPoint, Node* layer) const;

private:
    Tool tool(const Seasoning& seasoning) const;

    RecipeScene& scene_;
    Goal goal_;
    Timing timing_;
    Sprite* shaker;
};

}  // namespace mirabun
