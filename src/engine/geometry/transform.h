#pragma once

#include "engine/geometry/geometry.h"

namespace engine {

/// An affine map of the plane: where it sends the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales and turns (clockwise) about `pivot`, then carries the pivot to `position`.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}, Vec2 pivot = {});

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The smallest upright rectangle that holds the image of `rect`.
    Rect bounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; its stand-in sends every point far away.
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToVector(inner.xAxis), outer.applyToVector(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace engine
