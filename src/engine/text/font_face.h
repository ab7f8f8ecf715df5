#pragma once

#include <memory>
#include <string>

#include "engine/geometry/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

/// A character's ink in premultiplied white, and where its centre lies from the pen, in pixels with y up.
struct GlyphImage {
    Image image{};
    Vec2 center{};
};

/// One font file. Lengths are in ems and do not depend on the size at which it is drawn.
class FontFace {
public:
    /// Null when the file is not a font.
    static std::unique_ptr<FontFace> open(const std::string& path);
    virtual ~FontFace() = default;

    virtual bool has(char32_t character) const = 0;
    virtual float advance(char32_t character) = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
    /// The character at `em` pixels or, when `outline` is above 0, a band of that reach along its edges.
    virtual GlyphImage rasterize(char32_t character, int em, int outline) = 0;
};

}  // namespace engine
