#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirabun {

struct Vec2 {
    double x = 0;
    double y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

template <class T>
T mix(T from, T to, double share) {
    return from + (to - from) * share;
}

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Size {
    double width = 0;
    double height = 0;

    Vec2 corner() const { return {width, height}; }
    Vec2 centre() const { return corner() * 0.5; }
    bool operator==(const Size&) const = default;
};

// An axis-aligned box. Its edges belong to it.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Vec2 low, Vec2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Vec2 low() const { return {x, y}; }
    Vec2 high() const { return {x + width, y + height}; }
    Vec2 centre() const { return mix(low(), high(), 0.5); }
    bool operator==(const Rect&) const = default;

    Vec2 nearestTo(Vec2 point) const {
        return {std::clamp(point.x, x, x + width), std::clamp(point.y, y, y + height)};
    }
    // Has a negative width or height where the two do not meet.
    Rect overlap(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(high().x, other.high().x), std::min(high().y, other.high().y)});
    }
    // The least box that holds both.
    Rect united(const Rect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(high().x, other.high().x), std::max(high().y, other.high().y)});
    }
    bool contains(Vec2 point) const { return nearestTo(point) == point; }
    bool intersects(const Rect& other) const {
        const Rect shared = overlap(other);
        return shared.width >= 0 && shared.height >= 0;
    }
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales and turns (clockwise) about the pivot, then puts the pivot at the position.
    static Transform place(Vec2 position, double degrees, Vec2 scale, Vec2 pivot = {});

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    // The point that this map takes to the given one; infinitely far where the map is flat.
    Vec2 undo(Vec2 point) const;
    Rect bounds(const Rect& box) const;
};

struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace mirabun
