/*
 * Rasterises each combination of face, character, size and outline once, and packs the results in
 * rows on texture pages. `glyph` looks up the cache and leaves new ink to `store`, which adds a
 * margin and writes it where `shelfFor` finds room. Only the newest page is filled further.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/graphics/texture.h"
#include "engine/text/font_face.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;
constexpr int kShelfStep = 8;
/// Clear pixels around each glyph. The inner half is drawn too, so that edges fade out instead of being cut.
constexpr int kMargin = 3;
constexpr float kDrawnMargin = kMargin / 2.F;

Image withMargin(const Image& ink) {
    Image padded = Image::filled({ink.size.width + 2 * kMargin, ink.size.height + 2 * kMargin}, kBlack.withAlpha(0));
    for (int y = 0; y < ink.size.height; ++y) {
        std::copy_n(&ink.pixels[ink.index(0, y)], ink.size.width, &padded.at(kMargin, y + kMargin));
    }
    return padded;
}

}  // namespace

const Glyph& GlyphAtlas::glyph(FontFace& face, char32_t character, int em, int outline) {
    // Map entries do not move when others are added, so references returned earlier stay good
    // until `clearIfFull`.
    const auto [place, isNew] = _glyphs.try_emplace({&face, character, em, outline});
    Glyph& glyph = place->second;
    if (isNew) {
        const GlyphImage ink = face.rasterize(character, em, outline);
        glyph.frame = store(ink.image);
        // Frames are measured in points and areas in pixels, hence the factor.
        glyph.area = Rect::around(ink.center, glyph.frame.size * kPixelsPerPoint);
    }
    return glyph;
}

SpriteFrame GlyphAtlas::store(const Image& ink) {
    // Blank glyphs and those over 512 pixels either way get an empty frame, which is cached like
    // any other. The limit ensures that a padded glyph fits on a fresh page.
    if (ink.pixels.empty() || std::max(ink.size.width, ink.size.height) > kPageSide / 2) return {};
    Image padded = withMargin(ink);
    const PixelSize size = padded.size;
    Shelf& shelf = shelfFor(size);
    const int x = std::exchange(shelf.used, shelf.used + size.width);
    _page->write({x, shelf.y, std::move(padded)});

    const auto toPoints = [](int column, int row, float inset) {
        return Vec2{static_cast<float>(column) + inset, static_cast<float>(row) + inset} / kPixelsPerPoint;
    };
    // Ink 10 pixels wide is stored 16 wide and drawn 13 wide, 1.5 pixels in from each side.
    constexpr float kInset = kMargin - kDrawnMargin;
    return SpriteFrame::whole(_page).part(
        Rect::between(toPoints(x, shelf.y, kInset), toPoints(x + size.width, shelf.y + size.height, -kInset)));
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize size) {
    // Rounding up lets similar heights share a shelf: 25 and 31 both go on one of 32.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + size.width <= kPageSide) return shelf;
    }
    int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (!_page || y + height > kPageSide) {
        _page = std::make_shared<Texture>(PixelSize{kPageSide, kPageSide});
        ++_pageCount;
        // The old shelves describe the previous page, so they must go before a row is placed on
        // the new one.
        _shelves.clear();
        y = 0;
    }
    // The reference lasts only until the next shelf is added; `store` uses it at once.
    return _shelves.emplace_back(Shelf{y, height});
}

void GlyphAtlas::clearIfFull() {
    if (_pageCount <= kMostPages) return;
    _glyphs.clear();
    _page.reset();
    _shelves.clear();
    _pageCount = 0;
    // Tells holders of glyph references that these died with the map.
    ++_generation;
}

}  // namespace engine
