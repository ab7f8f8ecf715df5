#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace engine {

/// UTF-8 text in an outline font, anchored at its centre. Its content size follows every change at once.
/// Lines break at "\n" and, when a width is set, between words and between Japanese or Chinese characters.
class Label : public Node {
public:
    Label(std::string_view text, TextStyle style);
    ~Label() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const TextStyle& style() const { return _style; }
    void setStyle(TextStyle style);
    void setFontSize(float size);
    /// The colour of the letters alone; `setColor` tints the outline too.
    void setTextColor(Color color) { _style.color = color; }
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset) { _style.shadow = {color, offset}; }
    void setUnderline(bool underline) { _style.underline = underline; }

    /// Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::top);
    /// Wraps at that width, and the label is as wide as its longest line. 0 switches it off.
    void setMaxLineWidth(float width);
    /// Fixes the content size, in which the text wraps and is aligned. A side of 0 follows the text.
    void setDimensions(Size size);
    /// The distance between baselines; 0 is the usual 1.25 em.
    void setLineHeight(float height);
    /// Makes the letters smaller whenever the text would be larger than this. A side of 0 is unlimited.
    void shrinkToFit(Size limit);

    int lineCount() const;
    /// The room that the letters take, which can differ from fixed dimensions.
    Size textSize() const;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Typeset;

    void layOut();
    /// Breaks the lines at that share of the font size, and answers whether they keep to the limit.
    bool wrap(float shrink);
    void align();
    void prepareGlyphs(float density);
    void drawUnderlines(DrawList& list, const DrawState& state) const;

    std::string _text;
    TextStyle _style;
    HAlign _horizontal = HAlign::left;
    VAlign _vertical = VAlign::top;
    float _maxLineWidth = 0;
    float _lineHeight = 0;
    Size _dimensions;
    Size _limit;
    std::unique_ptr<Typeset> _typeset;
};

}  // namespace engine
