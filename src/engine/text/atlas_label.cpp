/*
 * Shows text by cutting one cell per character from a single row of an atlas picture. `cellOf`
 * decides which characters exist, for the report in `setText` as well as for `draw`. The content
 * size follows the text and the spacing, so both setters end in `resize`.
 */
#include "engine/text/atlas_label.h"

#include <fmt/core.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"

namespace engine {

AtlasLabel::AtlasLabel(SpriteFrame atlas, std::string_view text, Size cell, char first)
    : _atlas(std::move(atlas)), _cell(cell), _first(first) {
    setAnchor(anchor::kCenter);
    setText(text);
}

AtlasLabel::AtlasLabel(std::string_view picture, std::string_view text, Size cell, char first)
    : AtlasLabel(pictures().frame(picture), text, cell, first) {}

void AtlasLabel::setText(std::string_view text) {
    _text = text;
    for (const char character : _text) {
        // Without an atlas every character would lack a cell, so none is reported.
        if (!_atlas || character == ' ' || cellOf(character)) continue;
        director().diagnostics().reportProblem(
            fmt::format("missing glyph '{}' in a digit atlas of {} x {} cells", character, _cell.width, _cell.height));
    }
    resize();
}

void AtlasLabel::setSpacing(float spacing) {
    _spacing = spacing;
    resize();
}

void AtlasLabel::resize() {
    const auto count = static_cast<float>(_text.size());
    // The last cell has no spacing after it: three cells of 10 with a spacing of 2 take 3 * 12 - 2
    // = 34.
    setContentSize({_text.empty() ? 0 : count * (_cell.width + _spacing) - _spacing, _cell.height});
}

std::optional<Rect> AtlasLabel::cellOf(char character) const {
    const Rect cell = Rect::of(_cell, {static_cast<float>(character - _first) * _cell.width, 0});
    // Testing the centre tolerates a last cell that is slightly cut off. A character before
    // `_first` falls left of the picture and is refused too.
    if (!Rect::of(_atlas.size).contains(cell.center())) return std::nullopt;
    return cell;
}

void AtlasLabel::draw(DrawList& list, const DrawState& state) {
    Rect area = Rect::of(_cell);
    for (const char character : _text) {
        if (const std::optional<Rect> cell = cellOf(character)) list.add(_atlas.part(*cell), area, state);
        // Advances for a missing cell as well, which leaves the gap.
        area.x += _cell.width + _spacing;
    }
}

}  // namespace engine
