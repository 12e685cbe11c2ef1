#include "recipes/template/Grip.h"

namespace mirabun {
namespace {

// From the centre of the hint hand's picture.
constexpr Vec2 kFingertip{-45, 79};
// In design units: how far a finger may wobble and still be picking up, how close it must come to
// the fingertip, and how finely a long tool is tried along its length.
constexpr double kWobble = 50;
constexpr double kCloseToFingertip = 70;
constexpr double kStride = 15;

}  // namespace

void Grip::begin(const Touch& touch) {
    began_ = touch;
    carried_ = false;
}

bool Grip::follow(const Touch& touch) {
    if (touch.finger != began_.finger) {
        return false;
    }
    point_ = touch.point;
    carried_ |= (point_ - began_.point).length() > kWobble * unit_;
    return true;
}

bool Grip::hasArrived(bool meetsMarker, const Thing& thing, Vec2 workingEnd) const {
    return carried_ && (meetsMarker || isAtFingertip() || isOn(thing, workingEnd));
}

bool Grip::isAtFingertip() const {
    const Vec2 fingertip = hintHand_.toWorld()(hintHand_.centre() + kFingertip);
    return (point_ - fingertip).length() <= kCloseToFingertip * unit_;
}

bool Grip::isOn(const Thing& thing, Vec2 workingEnd) const {
    const double strides = std::floor(workingEnd.length() / kStride) + 1;
    for (double stride = 0; stride <= strides; ++stride) {
        const Vec2 point = point_ + workingEnd * (unit_ * stride / strides);
        if (std::ranges::any_of(thing, [&](const Sprite* part) { return part->covers(point); })) {
            return true;
        }
    }
    return false;
}

}  // namespace mirabun
