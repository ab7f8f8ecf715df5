/*
 * Keeps glyph shapes as path commands with their points, so that moving, scaling or bending them
 * is one pass over the points and leaves the commands alone.
 */
#include "assets/picture/outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace assets {

void Outline::add(char command, std::vector<Pair> points) {
    _segments.push_back({command, std::move(points)});
}

void Outline::append(const Outline& other) {
    _segments.insert(_segments.end(), other._segments.begin(), other._segments.end());
}

void Outline::transform(const std::function<Pair(Pair)>& mapping) {
    for (Segment& segment : _segments) std::ranges::transform(segment.points, segment.points.begin(), mapping);
}

void Outline::move(double x, double y) {
    transform([&](Pair point) { return Pair{point.x + x, point.y + y}; });
}

void Outline::scale(double x, double y) {
    transform([&](Pair point) { return Pair{point.x * x, point.y * y}; });
}

// Control points of curves count like points on the path, so the box can be larger than the ink
// but does not cut it. Without any points it is all zeros.
Bounds Outline::bounds() const {
    std::optional<Bounds> box;
    for (const Segment& segment : _segments) {
        for (const auto [x, y] : segment.points) {
            // The first point starts the box; starting from zeros would stretch it to the origin.
            const Bounds old = box.value_or(Bounds{x, y, x, y});
            box = {std::min(old.left, x), std::min(old.top, y), std::max(old.right, x), std::max(old.bottom, y)};
        }
    }
    return box.value_or(Bounds{});
}

std::string Outline::pathData() const {
    std::string data;
    for (const Segment& segment : _segments) {
        data += segment.command;
        for (const Pair& point : segment.points) data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    }
    return data;
}

}  // namespace assets
