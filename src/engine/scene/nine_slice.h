#pragma once

#include <string_view>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture that fills its content size by stretching its middle while its corners keep their shape.
/// Anchored at its centre; its opacity passes to its children.
class NineSlice : public Node {
public:
    /// Stretches the frame's own centre rectangle, or else its middle third. Without a size it takes the picture's.
    explicit NineSlice(SpriteFrame frame, std::optional<Size> size = {});
    explicit NineSlice(std::string_view picture, std::optional<Size> size = {});

    /// Changes the picture and keeps the size.
    void setFrame(SpriteFrame frame) { _frame = std::move(frame); }
    /// The rectangle to stretch, in points from the picture's top left corner.
    void setCenter(const Rect& center) { _frame.center = center; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    SpriteFrame _frame;
};

}  // namespace engine
