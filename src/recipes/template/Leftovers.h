#pragma once

#include "engine/Pieces.h"
#include "engine/Renderer.h"
#include "recipes/template/Snapshot.h"

namespace mirabun {

// What is left of the food in the still picture that bites erase: where it shows, and in which
// pieces. A bite that cuts a part no larger than a bite off a piece eats that part with it, and one
// that leaves a crumb of a piece eats the crumb, so that no island of food is left in a bitten
// hole, and the last bite leaves nothing. What fades out beyond what is left goes too, and so does
// a shadow or soft edge that lies farther from what is left than it lay from the untouched food.
class Leftovers {
public:
    // Looks at the food within a box of the picture, whose pictures are drawn at a scale.
    Leftovers(Snapshot& food, const Rect& box, double scale);

    // After a bite, which changed the picture within the box given.
    void eat(const Rect& bitten);

private:
    // Boxes are of the pixels of the box looked at, from its bottom left.
    PixelBox whole() const { return {0, 0, box_.right - box_.left, box_.top - box_.bottom}; }
    void look(const PixelBox& part);
    // For each piece found now: whether it goes.
    std::vector<bool> partsToEat(const Pieces& now) const;
    // Takes the parts out of what is solid, and returns their runs.
    Runs takeOut(const Pieces& now, const std::vector<bool>& eaten);
    void cutAway(PixelBox part, const Runs& eaten);
    uint8_t untouchedDistance(int x, int y) const {
        return untouchedDistances_[static_cast<size_t>(y) * (box_.right - box_.left) + x];
    }

    Snapshot& food_;
    PixelBox box_;
    double bitePixels_;
    double crumbPixels_;
    int shadowPixels_;
    int softEdgePixels_;
    int fringePixels_;
    // Where the food is solid, as the pieces were found, and their pieces.
    Runs wasSolid_;
    Pieces pieces_;
    // Where it is solid now, and where it shows.
    Runs solid_;
    Runs shows_;
    // How far each pixel lay from solid food on the untouched dish, from the bottom row, and no
    // farther than a shadow reaches.
    std::vector<uint8_t> untouchedDistances_;
};

}  // namespace mirabun
