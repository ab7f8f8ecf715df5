/*
 * Measures and rasterises the characters of a font file through SDL_ttf. The file is opened twice:
 * one handle stays at the measuring size, while the other changes size and outline with each
 * glyph. Rendered glyphs are cropped to their ink, and their centre is then moved from the image's
 * corner to the pen.
 */
#include "engine/text/font_face.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/graphics/sdl_surface.h"

namespace engine {
namespace {

/// The library measures in whole pixels, so it measures at a size where they are fine.
constexpr int kMeasuringEm = 1000;

// The font must be closed before its hold on the library is given up.
struct FontCloser {
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

/// Each open font holds the library, which counts its users.
Font openFont(const std::string& path) {
    if (TTF_Init() != 0) return nullptr;
    Font font(TTF_OpenFont(path.c_str(), kMeasuringEm));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    } else {
        // The deleter does not run for a null pointer, so the hold taken above is released by
        // hand.
        TTF_Quit();
    }
    return font;
}

/// Crops to the ink; the centre is measured from the top left corner.
GlyphImage inkOf(const Image& image) {
    // The bounds start inside out, so the first inked pixel sets them all. `right` and `bottom`
    // are exclusive, and a `right` of 0 means that no ink was found.
    int left = image.size.width, top = image.size.height, right = 0, bottom = 0;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    Image ink = Image::filled({right - left, bottom - top}, kWhite);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ink.at(x - left, y - top).a = image.at(x, y).a;
    }
    ink.premultiply();
    // Ink in columns 2 to 5 and rows 1 to 4 has bounds 2, 6, 1 and 5, hence the centre (4, -3); y
    // is negated because it points up.
    return {std::move(ink), Vec2{static_cast<float>(left + right), -static_cast<float>(top + bottom)} / 2};
}

class TrueTypeFace : public FontFace {
public:
    TrueTypeFace(Font ruler, Font pen) : _ruler(std::move(ruler)), _pen(std::move(pen)) {}

    bool has(char32_t character) const override { return TTF_GlyphIsProvided32(_ruler.get(), character) != 0; }

    float advance(char32_t character) override {
        // Asks the library once per character. A width of 720 at the measuring size comes out as
        // 0.72 em.
        const auto [place, isNew] = _advances.try_emplace(character, 0);
        if (isNew) TTF_GlyphMetrics32(_ruler.get(), character, nullptr, nullptr, nullptr, nullptr, &place->second);
        return static_cast<float>(place->second) / kMeasuringEm;
    }

    float kerning(char32_t left, char32_t right) const override {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_ruler.get(), left, right)) / kMeasuringEm;
    }

    GlyphImage rasterize(char32_t character, int em, int outline) override {
        TTF_SetFontSize(_pen.get(), em);
        // The plain glyph is rendered even when only the outline is wanted, because the position
        // comes from it. This also sets the outline to 0 before the metrics are read.
        GlyphImage glyph = render(character, 0);
        // The library moves the pen in from the corner by as much as the glyph sticks out of its line.
        int inkLeft = 0;
        int inkTop = 0;
        TTF_GlyphMetrics32(_pen.get(), character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
        // With the centre at (4, -3), an `inkLeft` of -1 and an ascent of 20 above `inkTop`, the
        // centre lies at (3, 17) from the pen.
        glyph.center += {static_cast<float>(std::min(0, inkLeft)),
                         static_cast<float>(std::max(TTF_FontAscent(_pen.get()), inkTop))};
        // An outline reaches equally far on all sides, so the plain glyph's centre holds for it
        // and only the image is replaced.
        if (outline > 0) glyph.image = render(character, outline).image;
        return glyph;
    }

private:
    // The outline stays set on the pen between calls, so each call sets its own. A failed
    // rendering becomes an empty image, for which `inkOf` returns an empty glyph.
    GlyphImage render(char32_t character, int outline) {
        TTF_SetFontOutline(_pen.get(), outline);
        const Surface surface(TTF_RenderGlyph32_Blended(_pen.get(), character, {255, 255, 255, 255}));
        return inkOf(toImage(surface).value_or(Image{}));
    }

    Font _ruler;
    Font _pen;
    std::unordered_map<char32_t, int> _advances;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path) {
    Font ruler = openFont(path);
    Font pen = openFont(path);
    if (!ruler || !pen) return nullptr;
    return std::make_unique<TrueTypeFace>(std::move(ruler), std::move(pen));
}

}  // namespace engine
