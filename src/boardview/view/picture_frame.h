#pragma once

#include "boardview/vocabulary.h"
#include "engine/graphics/sprite_frame.h"

namespace boardview {

/// Pieces of the scene's picture, laid over the board exactly where they lie in the picture. They hide whatever
/// strays outside the window or over a hole, at no cost of clipping.
class PictureFrame : public Node {
public:
    /// `picture` is the scene's background, in the same space as this node.
    explicit PictureFrame(const Sprite& picture);

    void cover(const engine::Rect& area);
    /// Covers all that lies over and under `window`, and `withSides` all that lies beside it.
    void surround(const engine::Rect& window, bool withSides);

private:
    engine::SpriteFrame _picture;
    engine::Rect _bounds;
};

}  // namespace boardview
