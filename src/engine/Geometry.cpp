/*
 * Builds, chains and inverts affine maps held as two axis vectors and an origin, and finds the
 * boxes they fill.
 */
#include "engine/Geometry.h"

#include <limits>

namespace mirabun {

Transform Transform::place(Vec2 position, double degrees, Vec2 scale, Vec2 pivot) {
    const double cosine = std::cos(radians(degrees));
    const double sine = std::sin(radians(degrees));
    Transform result{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, {}};
    // The origin is still zero here, so this call only scales and turns the pivot.
    result.origin = position - result(pivot);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    // Taking the origin off leaves the axes as directions, free of the shift.
    return {(*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin, (*this)(inner.origin)};
}

Vec2 Transform::undo(Vec2 point) const {
    const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) {
        constexpr double kFar = std::numeric_limits<double>::infinity();
        // No finite box contains this point.
        return {kFar, kFar};
    }
    const Vec2 offset = point - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
            (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

Rect Transform::bounds(const Rect& box) const {
    const Vec2 centre = (*this)(box.centre());
    // A 2 by 4 box turned by 90 degrees reaches 4 by 2.
    const Vec2 reach{std::abs(xAxis.x) * box.width + std::abs(yAxis.x) * box.height,
                     std::abs(xAxis.y) * box.width + std::abs(yAxis.y) * box.height};
    return Rect::between(centre - reach * 0.5, centre + reach * 0.5);
}

}  // namespace mirabun
