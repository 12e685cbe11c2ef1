#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace mirabun {

inline constexpr Size kDesignSize{768, 1024};
// The design screen turned on its side.
inline constexpr Size kLandscapeDesignSize{kDesignSize.height, kDesignSize.width};
// A pressed button shrinks to this share and back, taking the given time each way.
inline constexpr double kPressShare = 0.9;
inline constexpr double kPressSeconds = 0.2;

// A layer that is laid out on a design screen and mapped onto the visible size.
class ScaledLayer : public Layer {
public:
    explicit ScaledLayer(Size design = kDesignSize);

    const Size visibleSize;
    const double scaleX;
    const double scaleY;
    // The scale of all that must not be stretched.
    const double scaleMin;

    Vec2 stretch() const { return {scaleX, scaleY}; }
    Vec2 onScreen(double x, double y) const { return Vec2{x, y} * stretch(); }
    Vec2 onScreen(Vec2 design) const { return design * stretch(); }

    // A picture at `scaleMin`.
    Sprite* addProp(const std::string& picture, Vec2 position, int z = 0);
    // A picture stretched with the screen, at a design point.
    Sprite* addStretched(const std::string& picture, Vec2 design = kDesignSize.centre(), int z = 0);
    // Darkens the whole screen beneath it.
    Sprite* addDimming(int opacity, int z = 0);

    // Scales to a share of `scaleMin` and back, taking the given time each way.
    Action pulse(double share, double seconds) const;
};

// The sound of every button.
void playClick();

// Rocks to either side for ever, taking the given time for each quarter of the way.
Action swing(double right, double left, double seconds);
Action spinForever(double secondsPerTurn);

// A line of the debug log with a point in it.
void logPoint(const char* what, Vec2 point);

}  // namespace mirabun
