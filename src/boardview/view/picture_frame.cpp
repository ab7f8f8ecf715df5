/*
 * Lays cut-outs of the scene's picture back where they came from: surround splits the region
 * around the window into strips, and cover cuts and places each one.
 */
#include "boardview/view/picture_frame.h"

#include "engine/scene/sprite.h"

namespace boardview {

using engine::Rect;

PictureFrame::PictureFrame(const Sprite& picture) : _picture(picture.frame()), _bounds(picture.boundingBox()) {}

void PictureFrame::cover(const Rect& area) {
    if (area.empty()) return;
    // Picture units per point of this node, taken from the width alone. The cut is measured from
    // the picture's top left, downwards, while y here runs up, so the tops are subtracted. At
    // scale 2, an area 10 points below the top is cut from 20 down.
    const float scale = _picture.size.width / _bounds.width;
    const Vec2 fromTopLeft{area.x - _bounds.x, _bounds.top() - area.top()};
    auto& tile = add<Sprite>(_picture.part(Rect::of(area.size() * scale, fromTopLeft * scale)));
    tile.setContentSize(area.size());
    tile.setPosition(area.center());
}

void PictureFrame::surround(const Rect& window, bool withSides) {
    cover(Rect::between({_bounds.x, window.top()}, {_bounds.right(), _bounds.top()}));
    cover(Rect::between(_bounds.origin(), {_bounds.right(), window.y}));
    if (!withSides) return;
    cover(Rect::between({_bounds.x, window.y}, {window.x, window.top()}));
    cover(Rect::between({window.right(), window.y}, {_bounds.right(), window.top()}));
}

}  // namespace boardview
