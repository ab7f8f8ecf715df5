/*
 * Draws one picture over the node's content size, which `setFrame` resets to the picture's own
 * size at each change.
 */
#include "engine/scene/sprite.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"

namespace engine {

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::kCenter);
    setFrame(std::move(frame));
}

Sprite::Sprite(std::string_view picture) : Sprite(pictures().frame(picture)) {}

void Sprite::setFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    setContentSize(_frame.size);
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(pictures().frame(picture));
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    // Flipping swaps the horizontal ends: at a width of 100, `from` is at x 100 and `to` at x 0.
    const Vec2 from{_flippedX ? width() : 0, 0};
    const Vec2 to = Vec2{width(), height()} - from;
    list.add(_frame, Rect::between(from, to), {state.transform, state.tint, state.shader, _blend});
}

}  // namespace engine
