/*
 * Draws a label whose lines are already laid out. `draw` skips a label that is transparent or out
 * of sight, has `prepareGlyphs` place the atlas glyphs in points, and then lists the shadow,
 * outlines, letters and underline. The placed glyphs stay in the typeset between draws. Colours,
 * shadow and underline are read from the style at each draw, so changing them needs no new glyphs.
 */
#include "engine/graphics/draw_list.h"
#include "engine/runtime/director.h"
#include "engine/text/fonts.h"
#include "engine/text/typeset.h"

namespace engine {
namespace {

constexpr float kLargestEmPixels = 192;
constexpr float kUnderlineDropInEms = 0.13F;

/// Glyphs are rasterised at about twice the size at which they show, which keeps them sharp between pixels. The
/// node's own scale counts only in powers of two, so that a label that pulses doesn't flood the atlas.
float densityFor(const Transform& transform, float pixelScale) {
    // At scale 1, log2(1.4) rounds up to 1 and the factor is 2; at 0.7 it is 1, and at 1.5 it is
    // 4, the most. A scale of 0 gives minus infinity, which the clamp turns into a factor of 1.
    constexpr float kLeastOversampling = 1.4F;
    const float scale = std::max(transform.xAxis.length(), transform.yAxis.length());
    return pixelScale * std::exp2(std::clamp(std::ceil(std::log2(scale * kLeastOversampling)), 0.F, 2.F));
}

DrawState tinted(DrawState state, Color color) {
    state.tint = state.tint * Tint::of(color);
    return state;
}

}  // namespace

void Label::prepareGlyphs(float density) {
    Typeset& set = *_typeset;
    GlyphAtlas& atlas = director().fonts().atlas();
    // Only these two are compared: after a change of lines, em or outline width, the old glyphs
    // stay until `density` is reset.
    if (set.density == density && set.atlasGeneration == atlas.generation()) return;
    set.density = density;
    set.atlasGeneration = atlas.generation();
    set.fills.clear();
    set.outlines.clear();

    set.emPixels = std::clamp(std::round(set.em * density), 1.F, kLargestEmPixels);
    // Dividing by the rounded and capped pixel count keeps letters at their laid-out size: an em
    // of 100 at density 4 is rasterised at 192 pixels, not 400, and stretched.
    const float pointsPerPixel = set.em / set.emPixels;
    // At least 1, because 0 asks for the plain letter, as the fills do.
    const int outlinePixels = std::max(1, static_cast<int>(std::lround(_style.outline.width / pointsPerPixel)));
    const auto place = [&](const Letter& letter, Vec2 pen, int outline) {
        const Glyph& glyph = atlas.glyph(*letter.face, letter.character, static_cast<int>(set.emPixels), outline);
        return Typeset::PlacedGlyph{
            &glyph, Rect::of(glyph.area.size() * pointsPerPixel, pen + glyph.area.origin() * pointsPerPixel)};
    };
    for (std::size_t line = 0; line < set.lines.size(); ++line) {
        Vec2 pen = set.origins[line];
        // A "\n" has no face to dereference, but `breakLines` leaves it out of the lines.
        for (const Letter& letter : set.lines[line].letters) {
            set.fills.push_back(place(letter, pen, 0));
            if (_style.outline.width > 0) set.outlines.push_back(place(letter, pen, outlinePixels));
            pen.x += letter.advance * set.em;
        }
    }
}

/// Stretches the middle of the font's low line, whose edges are smooth.
void Label::drawUnderlines(DrawList& list, const DrawState& state) const {
    const Typeset& set = *_typeset;
    if (set.fills.empty()) return;
    FontFace& face = *director().fonts().face(_style.font);
    const Glyph& glyph = director().fonts().atlas().glyph(face, U'_', static_cast<int>(set.emPixels), 0);
    // A strip of no width, so that the same column is stretched along the whole line.
    const SpriteFrame stroke = glyph.frame.part({glyph.frame.size.width / 2, 0, 0, glyph.frame.size.height});
    const float thickness = glyph.area.height * set.em / set.emPixels;
    for (std::size_t line = 0; line < set.lines.size(); ++line) {
        // The stroke's middle, not its top, lies 0.13 em below the baseline.
        const Vec2 start = set.origins[line] - Vec2{0, kUnderlineDropInEms * set.em + thickness / 2};
        list.add(stroke, Rect::of({set.lines[line].width * set.em, thickness}, start), state);
    }
}

void Label::draw(DrawList& list, const DrawState& state) {
    const Typeset& set = *_typeset;
    // Text may stick out of fixed dimensions on one side. For 140 points of text in a width of
    // 100, a centred box of 180 covers 40 more on either side; the extra em leaves room for
    // outlines.
    const Size reach{std::max(width(), 2 * set.size.width - width()) + set.em,
                     std::max(height(), 2 * set.size.height - height()) + set.em};
    if (state.tint.a <= 0 || !list.reaches(state.transform.bounds(Rect::around(contentSize().center(), reach)))) return;
    prepareGlyphs(densityFor(state.transform, list.pixelScale()));

    // All outlines go before all fills, or a letter's outline would cover its neighbour.
    const auto paint = [&](const DrawState& base, Color outline, Color fill) {
        DrawState outlineState = tinted(base, outline);
        outlineState.tint.a *= base.tint.a;  // it fades faster, or it would show through the letters and muddy them
        const DrawState fillState = tinted(base, fill);
        for (const auto& [glyph, area] : set.outlines) list.add(glyph->frame, area, outlineState);
        for (const auto& [glyph, area] : set.fills) list.add(glyph->frame, area, fillState);
        if (_style.underline) drawUnderlines(list, fillState);
    };
    if (_style.shadow.offset != Vec2{}) {
        DrawState shifted = state;
        // Applying the whole transform makes the offset turn and scale with the label.
        shifted.transform.origin = state.transform.apply(_style.shadow.offset);
        paint(shifted, _style.shadow.color, _style.shadow.color);
    }
    paint(state, _style.outline.color, _style.color);
}

}  // namespace engine
