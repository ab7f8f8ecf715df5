#pragma once

#include <string_view>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the picture's size, and stretches it over any other content size.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});
    /// By name or by file, as `Pictures::frame` finds it.
    explicit Sprite(std::string_view picture);

    const SpriteFrame& frame() const { return _frame; }
    void setFrame(SpriteFrame frame);
    void setPicture(std::string_view picture);

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setBlend(Blend blend) { _blend = blend; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    SpriteFrame _frame;
    bool _flippedX = false;
    Blend _blend = Blend::normal;
};

}  // namespace engine
