#pragma once

#include <memory>

#include "engine/geometry/geometry.h"

namespace engine {

class Texture;

/// Pictures are built with this many pixels to a point.
inline constexpr float kPixelsPerPoint = 2;

/// A rectangle of a texture, which it keeps loaded. A frame without a texture draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture{};
    /// In fractions of the texture, from its top left corner.
    Rect uv{};
    /// In points.
    Size size{};
    /// What a nine-slice stretches, in points from the top left corner; empty when the picture doesn't say.
    Rect center{};

    static SpriteFrame whole(std::shared_ptr<Texture> texture);
    /// A rectangle of this frame, in points from its top left corner.
    SpriteFrame part(const Rect& area) const;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
