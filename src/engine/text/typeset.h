#pragma once

#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A label's text, broken into lines and, once it has been drawn, turned into glyphs.
struct Label::Typeset {
    struct PlacedGlyph {
        const Glyph* glyph;
        Rect area;
    };

    std::vector<Letter> letters;
    std::vector<TextLine> lines;
    /// The size of the em after any shrinking.
    float em = 0;
    float lineHeight = 0;
    Size size;
    /// Where the pen starts each line.
    std::vector<Vec2> origins;

    /// Pixels a point of the glyphs below; 0 while there are none.
    float density = 0;
    float emPixels = 0;
    int atlasGeneration = 0;
    std::vector<PlacedGlyph> fills;
    std::vector<PlacedGlyph> outlines;
};

}  // namespace engine
