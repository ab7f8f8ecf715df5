#pragma once

#include <map>

#include "engine/graphics/image.h"
#include "preview/snapshot.h"

namespace preview {

/// Paints snapshots as the renderer would, but without a graphics card. Rectangles are in pixels from the top left.
class Canvas {
public:
    Canvas(engine::PixelSize size, engine::Color background) : _image(engine::Image::filled(size, background)) {}

    void darken(const engine::Rect& area);
    /// Shows the part `source` of the snapshot's screen in `target`.
    void paint(const Snapshot& snapshot, const engine::Rect& source, const engine::Rect& target);

    const engine::Image& image() const { return _image; }

private:
    void paint(const Snapshot::Quad& quad, const engine::Transform& toCanvas);
    void blend(int x, int y, engine::Tint premultiplied);
    const engine::Image& pixelsOf(engine::Texture& texture);

    engine::Image _image;
    std::map<const engine::Texture*, engine::Image> _textures;
};

}  // namespace preview
