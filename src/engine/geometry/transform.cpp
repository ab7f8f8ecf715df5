/*
 * Builds affine maps, boxes what they do to a rectangle and inverts them. The two axes are settled
 * first each time, since the origin is worked out from them.
 */
#include "engine/geometry/transform.h"

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    Transform result{{scale.x, 0}, {0, scale.y}};
    if (degrees != 0) {
        // fmod is exact, so many full turns do not blur the angle. At 90 degrees the x axis
        // becomes (0, -1), a clockwise turn with y up.
        const float radians = toRadians(std::fmod(degrees, 360.F));
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    result.origin = position - result.applyToVector(pivot);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    // Absolute values, since each side widens the box whichever way it points.
    const Size extent{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                      std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
    return Rect::around(apply(rect.center()), extent);
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Catches infinite, NaN and subnormal determinants as well as zero.
    if (!std::isnormal(determinant)) return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    result.origin = -result.applyToVector(origin);
    return result;
}

}  // namespace engine
