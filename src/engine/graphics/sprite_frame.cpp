/*
 * Makes frames from textures, with places kept as fractions and sizes in points.
 */
#include "engine/graphics/sprite_frame.h"

#include "engine/graphics/texture.h"

namespace engine {

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    const Size pixels{static_cast<float>(texture->size().width), static_cast<float>(texture->size().height)};
    return {std::move(texture), {0, 0, 1, 1}, pixels / kPixelsPerPoint};
}

SpriteFrame SpriteFrame::part(const Rect& area) const {
    // Keeps `toUv` from dividing by zero.
    if (Rect::of(size).empty()) return {};
    // Relative to this frame's own `uv`, so parts can be cut from parts: x 25 of 100 points lies a
    // quarter across it.
    const auto toUv = [this](float x, float y) { return uv.at({x / size.width, y / size.height}); };
    return {texture, Rect::between(toUv(area.x, area.y), toUv(area.right(), area.top())), area.size()};
}

}  // namespace engine
