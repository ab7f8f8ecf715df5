/*
 * Turns a line of text into glyph outlines at font size 1, with y pointing down. `Fonts::shape`
 * splits the text into characters, finds a font for each, joins neighbours with the same font into
 * a run and has HarfBuzz shape each run. Fonts load on first use and stay in `_fonts`, which keeps
 * the raw pointers in the runs valid. Nothing locks that map, so threads must not shape with one
 * `Fonts` at the same time.
 */
#include "assets/picture/fonts.h"

#include <glib.h>
#include <hb.h>

#include <algorithm>

#include "assets/support/error.h"
#include "assets/support/handle.h"

namespace assets {
namespace {

/// The callback that adds a segment to the `Outline` being drawn; its last argument is not a coordinate.
template <char command, class... Coordinates>
void addSegment(hb_draw_funcs_t*, void* outline, hb_draw_state_t*, Coordinates... coordinates, void*) {
    // The coordinates come as x, y pairs: the six of a 'C' make three points, and 'Z' has none.
    const std::vector<float> values{coordinates...};
    std::vector<Pair> points;
    for (std::size_t i = 0; i < values.size(); i += 2) points.push_back({values[i], values[i + 1]});
    static_cast<Outline*>(outline)->add(command, points);
}

// The result is still in font units with y pointing up; `shapeRun` converts it.
Outline outlineOf(hb_font_t* font, hb_codepoint_t glyph) {
    const Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> pen(hb_draw_funcs_create());
    hb_draw_funcs_set_move_to_func(pen.get(), addSegment<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), addSegment<'L', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(pen.get(), addSegment<'Q', float, float, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), addSegment<'C', float, float, float, float, float, float>, nullptr,
                                    nullptr);
    hb_draw_funcs_set_close_path_func(pen.get(), addSegment<'Z'>, nullptr, nullptr);
    Outline outline;
    hb_font_get_glyph_shape(font, glyph, pen.get(), &outline);
    return outline;
}

void shapeRun(hb_font_t* font, const std::string& text, std::vector<Glyph>& glyphs) {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    // Derives script, language and direction from the text; HarfBuzz cannot shape without a
    // direction.
    hb_buffer_guess_segment_properties(buffer.get());
    // Proportional widths, or full-width punctuation would stand apart from its word.
    const hb_feature_t proportional{HB_TAG('p', 'a', 'l', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font, buffer.get(), &proportional, 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em, so an advance of 600 in a font with 1000
    // units becomes 0.6.
    const double unit = 1.0 / hb_face_get_upem(hb_font_get_face(font));
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({outlineOf(font, infos[i].codepoint), positions[i].x_advance * unit});
        // The offsets are in font units as well, so they must be added before the scaling. The
        // negative factor then turns y downwards, as SVG has it.
        glyphs.back().outline.move(positions[i].x_offset, positions[i].y_offset);
        glyphs.back().outline.scale(unit, -unit);
    }
}

}  // namespace

Words charactersOf(std::string_view text) {
    Words characters;
    for (const char byte : text) {
        // UTF-8 continuation bytes look like 10xxxxxx. Of the bytes C3 A9, the first starts a
        // string and the second joins it. A continuation byte at the very start of the text opens
        // a string of its own.
        const bool continues = (byte & 0xc0) == 0x80;
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::vector<Glyph> Fonts::shape(std::string_view role, std::string_view text) {
    std::vector<std::pair<hb_font_t*, std::string>> runs;
    for (const std::string& character : charactersOf(text)) {
        hb_font_t* owner = fontHaving(role, character);
        // Kerning works only within a run, so neighbours with the same font stay together. If just
        // the middle one of three characters needs the fallback, three runs result.
        if (runs.empty() || runs.back().first != owner) runs.emplace_back(owner, "");
        runs.back().second += character;
    }
    std::vector<Glyph> glyphs;
    for (const auto& [owner, run] : runs) shapeRun(owner, run, glyphs);
    return glyphs;
}

hb_font_t* Fonts::font(std::string_view role) {
    const auto* file = std::ranges::find(kFontFiles, role, &FontFile::role);
    if (file == kFontFiles.end()) fail("there is no font '{}'", role);
    // The key views the constant table rather than `role`, whose text may be gone after the call.
    // A failed load leaves the slot empty, so the next call tries again.
    auto& slot = _fonts[file->role];
    if (slot) return slot.get();
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(file->installed.data()));
    if (!blob) fail("cannot read {}", file->installed);
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The font holds a reference to the face, and the face to the blob, so both handles may let go
    // on return.
    slot.reset(hb_font_create(face.get()), hb_font_destroy);
    return slot.get();
}

hb_font_t* Fonts::fontHaving(std::string_view role, const std::string& character) {
    const gunichar code = g_utf8_get_char_validated(character.c_str(), -1);
    // The other fonts of the table are used only when they are asked for by role. Malformed UTF-8
    // gives a code that no font maps, so it ends in the failure below.
    for (const std::string_view candidate : {role, kFallbackFont}) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font(candidate), code, &glyph) != 0) return font(candidate);
    }
    fail("no font has '{}'", character);
}

}  // namespace assets
