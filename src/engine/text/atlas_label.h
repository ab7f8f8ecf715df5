#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A line of digits cut from a picture of equal cells, which show consecutive characters from `first` on.
/// Anchored at its centre.
class AtlasLabel : public Node {
public:
    AtlasLabel(SpriteFrame atlas, std::string_view text, Size cell, char first = '0');
    AtlasLabel(std::string_view picture, std::string_view text, Size cell, char first = '0');

    const std::string& text() const { return _text; }
    /// A character that the picture lacks leaves a gap and, unless it is a blank, is reported to the diagnostics.
    void setText(std::string_view text);
    /// Added between cells; negative to overlap them.
    void setSpacing(float spacing);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::optional<Rect> cellOf(char character) const;
    void resize();

    SpriteFrame _atlas;
    std::string _text;
    Size _cell;
    char _first;
    float _spacing = 0;
};

}  // namespace engine
