/*
 * Turns a text and its style into positioned lines. Each setter stores its value and calls
 * `layOut`, which shapes the letters once, lets `wrap` break them at ever smaller sizes until they
 * fit, sets the content size and finally has `align` place the lines. Letters and line widths are
 * in ems, so shrinking needs no new shaping.
 */
#include "engine/text/label.h"

#include <limits>

#include "engine/runtime/director.h"
#include "engine/text/typeset.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kLineHeightInEms = 1.25F;
/// Capitals are centred on their line whatever the font's own metrics say, so that mixed fonts sit together.
constexpr float kCapitalHeightInEms = 0.72F;
constexpr float kShrinkStep = 0.96F;
constexpr float kSmallestShrink = 0.2F;
/// Down to here, smaller letters are better than a word that is split over two lines.
constexpr float kSmallestShrinkForWords = 0.6F;

float orUnlimited(float length) {
    return length > 0 ? length : kUnlimited;
}

/// The share of the spare room that goes before the text.
template <class Align>
float leadingShare(Align align) {
    // Relies on the enumerators' numbers: 0 puts no room before the text, 1 half of it and 2 all
    // of it.
    return static_cast<float>(align) / 2;
}

}  // namespace

Label::Label(std::string_view text, TextStyle style)
    : _text(text), _style(std::move(style)), _typeset(std::make_unique<Typeset>()) {
    setAnchor(anchor::kCenter);
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setStyle(TextStyle style) {
    _style = std::move(style);
    layOut();
}

void Label::setFontSize(float size) {
    _style.size = size;
    layOut();
}

void Label::setOutline(Color color, float width) {
    _style.outline = {color, width};
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width;
    layOut();
}

void Label::setDimensions(Size size) {
    _dimensions = size;
    layOut();
}

void Label::setLineHeight(float height) {
    _lineHeight = height;
    layOut();
}

void Label::shrinkToFit(Size limit) {
    _limit = limit;
    layOut();
}

int Label::lineCount() const {
    return static_cast<int>(_typeset->lines.size());
}

Size Label::textSize() const {
    return _typeset->size;
}

void Label::layOut() {
    _typeset->letters = shapeText(director().fonts(), _style.font, _text, _style.isOutside);
    _typeset->density = 0;
    // Full size is tried first. If nothing fits, the loop ends after 40 steps at about 0.195, and
    // that last layout stands although it is too large.
    float shrink = 1;
    while (!wrap(shrink) && shrink > kSmallestShrink) shrink *= kShrinkStep;
    // `align` reads the width and height, so the size has to be set before it. A dimension of 0 or
    // less takes the size of the text.
    setContentSize({_dimensions.width > 0 ? _dimensions.width : textSize().width,
                    _dimensions.height > 0 ? _dimensions.height : textSize().height});
    align();
}

bool Label::wrap(float shrink) {
    Typeset& set = *_typeset;
    const float border = 2 * _style.outline.width;
    // The tighter limit wins, and the outline takes its width from both sides. Without limits the
    // room stays infinite.
    const float room = std::min(orUnlimited(_maxLineWidth), orUnlimited(_dimensions.width)) - border;
    // Never below one pixel-sized unit, which also keeps the division by `em` sound.
    set.em = std::max(1.F, _style.size * shrink);
    // A line height set by hand shrinks along with the letters.
    set.lineHeight = _lineHeight > 0 ? _lineHeight * shrink : set.em * kLineHeightInEms;
    set.lines = breakLines(set.letters, room / set.em);
    // Taking the maximum needs at least one line, so `breakLines` has to return one even for an
    // empty text.
    set.size = {std::ranges::max(set.lines, {}, &TextLine::width).width * set.em + border,
                static_cast<float>(set.lines.size()) * set.lineHeight + border};
    // Without a limit the first try is accepted, split words included.
    if (_limit == Size{}) return true;
    return set.size.width <= orUnlimited(_limit.width) && set.size.height <= orUnlimited(_limit.height) &&
           (shrink < kSmallestShrinkForWords || std::ranges::none_of(set.lines, &TextLine::splitsWord));
}

void Label::align() {
    Typeset& set = *_typeset;
    const float border = _style.outline.width;
    // y points up, so the room above is taken off the height: a text 40 high, centred in 100, has
    // its top at 70 before the outline is taken off.
    const float top = height() - (height() - set.size.height) * leadingShare(_vertical) - border;
    // With a line height of 25 and an em of 20, capitals are 14.4 high and the baseline lies 19.7
    // below the top, which leaves 5.3 above and below them.
    float baseline = top - (set.lineHeight + set.em * kCapitalHeightInEms) / 2;
    set.origins.clear();
    for (const TextLine& line : set.lines) {
        // Negative for a line wider than the box, which then sticks out on the sides that the
        // alignment leaves open.
        const float spare = width() - 2 * border - line.width * set.em;
        set.origins.push_back({border + spare * leadingShare(_horizontal), baseline});
        baseline -= set.lineHeight;
    }
}

}  // namespace engine
