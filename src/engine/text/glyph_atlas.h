#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

class FontFace;

/// A rasterised character. One without ink has an empty frame.
struct Glyph {
    SpriteFrame frame{};
    /// Where the frame goes, in pixels from the pen.
    Rect area{};
};

/// The few textures that all labels draw from, filled with glyphs as they are first asked for.
class GlyphAtlas {
public:
    /// Valid until the generation changes. `em` and `outline` are in pixels.
    const Glyph& glyph(FontFace& face, char32_t character, int em, int outline);

    /// Starts afresh when old sizes and texts have piled up. Only between frames.
    void clearIfFull();
    int generation() const { return _generation; }

private:
    /// A row of glyphs of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    SpriteFrame store(const Image& ink);
    Shelf& shelfFor(PixelSize size);

    std::map<std::tuple<const FontFace*, char32_t, int, int>, Glyph> _glyphs;
    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    int _pageCount = 0;
    int _generation = 0;
};

}  // namespace engine
