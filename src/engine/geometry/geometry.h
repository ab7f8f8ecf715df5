/*
 * Value types for points, sizes and rectangles, with the arithmetic that touches, transforms and
 * drawing build on. Rect stores its low corner and a size and derives the other edges from them;
 * of, around and between build it from other descriptions. Comparisons are exact, without a
 * tolerance for rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or a displacement, in points. Y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
    friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    friend constexpr Size operator*(Size size, float factor) { return {size.width * factor, size.height * factor}; }
    friend constexpr Size operator/(Size size, float divisor) { return {size.width / divisor, size.height / divisor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle; x and y are its smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size, Vec2 origin = {}) { return {origin.x, origin.y, size.width, size.height}; }
    // A 4 by 6 size around (10, 10) starts at (8, 7).
    static constexpr Rect around(Vec2 center, Size size) { return of(size, center - size.center()); }
    // Expects low to be below and to the left of high; otherwise a side comes out negative and
    // empty() is true.
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    // Fractions outside 0 to 1 give points outside the rectangle. {10, 20, 100, 50} at {0.5, 1} is
    // (60, 70).
    constexpr Vec2 at(Vec2 fraction) const { return origin() + size().at(fraction); }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    // Rectangles that only share an edge do not intersect, though contains accepts the points of
    // that edge for both.
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    constexpr Rect intersection(const Rect& other) const {
        // The high corner is kept from falling below the low one, so rectangles that lie apart
        // give a zero side and not a negative one: spans 0 to 10 and 20 to 30 give low 20, high
        // max(20, 10) = 20 and width 0.
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        return between(
            low, {std::max(low.x, std::min(right(), other.right())), std::max(low.y, std::min(top(), other.top()))});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    // Two products, since from + (to - from) * t may miss the end by a rounding error. A t outside
    // 0 to 1 extrapolates; 10 to 20 at 0.25 gives 7.5 + 5 = 12.5.
    return from * (1 - t) + to * t;
}

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// Anchor points, as fractions of a node's size.
namespace anchor {
// Y is up, so the top anchors have a y of 1.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
