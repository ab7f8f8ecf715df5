/*
 * Draws styled lettering as SVG paths. `setLine` places the glyphs of a line around the origin,
 * and `setText` stacks the lines. `word`, `digits` and `placed` then scale and move the outline
 * into their space, and `paint` lays shadow, rim, outline and face over each other. Scaling comes
 * before painting, so stroke widths stay as the options give them however far the letters shrink.
 */
#include "assets/picture/lettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/support/cache.h"
#include "assets/support/error.h"
#include "core/text.h"

namespace assets {
namespace {

// Capital and line height are fractions of the font size; the clear edge is in points.
constexpr double kCapitalHeight = 0.72;
constexpr double kLineHeight = 1.1;
constexpr double kClearEdge = 0.5;

/// Stands a glyph, which is centred on x = 0, at `along` on a circle that curves down on both sides.
void bend(Outline& glyph, double along, double radius) {
    // At radius 100, the origin of a glyph at `along` = 50 turns by 0.5 radians and lands near x =
    // 48, y = 12. A negative radius curves the line upwards instead.
    const double sine = std::sin(along / radius);
    const double cosine = std::cos(along / radius);
    glyph.transform([&](Pair point) {
        const double height = point.y - radius;
        return Pair{point.x * cosine - height * sine, point.x * sine + height * cosine + radius};
    });
}

/// The factor that brings `length` down to `room`, or 1 if it fits.
double shrinkage(double length, double room) {
    if (room <= 0) fail("the outline leaves no room for the letters");
    return length > room ? room / length : 1;
}

std::string layer(const std::string& path, const std::string& paint, double spread, const std::string& more = "") {
    // A stroke lies half inside its path, so it takes twice the spread to reach that far outside.
    return fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}" stroke-linejoin="round" {3}/>)",
                       path, paint, 2 * spread, more);
}

std::string gradient(const std::string& id, const Words& colours, const Bounds& box) {
    std::string stops;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Needs two colours or more, since one would divide by zero; `paint` handles a single
        // colour itself. Three colours land at 0, 0.5 and 1.
        const double offset = static_cast<double>(i) / static_cast<double>(colours.size() - 1);
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, Colour::parse(colours[i]).hex());
    }
    return fmt::format(
        R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}">{}</linearGradient>)",
        id, box.top, box.bottom, stops);
}

}  // namespace

// `weight` is a full stroke width, of which half falls on each side of the path, and `arc` is
// turned from degrees into radians.
Lettering::Lettering(Fonts& fonts, const Line& options)
    : _fonts(fonts),
      _font(options.text("font", "title")),
      _fontSize(options.number("fontsize", 32)),
      _weight(options.number("weight", 1) / 2),
      _tracking(options.number("tracking", 0)),
      _arc(options.number("arc", 0) * std::numbers::pi / 180),
      _fill(split(options.text("fill", "#fff"), ',')),
      _outline(readBand(options.text("outline"))),
      _rim(readBand(options.text("rim"))),
      _shadow(readBand(options.text("shadow"))) {}

Lettering::Band Lettering::readBand(const std::string& text) {
    // The default band has width 0, which `paint` takes as absent.
    if (text.empty()) return {};
    const Words parts = split(text, ':');
    if (parts.size() != 2) fail("'{}' should be colour:width", text);
    return {Colour::parse(parts[0]), toNumber(parts[1])};
}

Drawing Lettering::word(const std::string& text, std::optional<Pair> size) const {
    Outline shape = setText(text);
    // The shadow drops by its width, so it needs extra room below but none at the sides.
    const Pair border{2 * (margin() + kClearEdge), 2 * (margin() + kClearEdge) + _shadow.width};
    const Bounds ink = shape.bounds();
    const Pair canvas = size.value_or(Pair{std::ceil(ink.width() + border.x), std::ceil(ink.height() + border.y)});
    const double scale =
        std::min(shrinkage(ink.width(), canvas.x - border.x), shrinkage(ink.height(), canvas.y - border.y));
    // Centring on the origin first lets the scaling keep the middle in place. The last move raises
    // the letters by half the shadow's drop, so that letters and shadow together are centred: a
    // height of 30 with a shadow of 2 puts the middle at 14.
    shape.move(-ink.centre().x, -ink.centre().y);
    shape.scale(scale, scale);
    shape.move(canvas.x / 2, (canvas.y - _shadow.width) / 2);
    return {{0, 0, canvas.x, canvas.y}, paint(shape)};
}

Drawing Lettering::digits(const std::string& glyphs, Pair cell, double spacing) const {
    const double border = 2 * (margin() + kClearEdge);
    // Neighbours may share their outlines, but must not cover each other's faces.
    const Pair room{std::min(cell.x - border, cell.x + spacing - margin()), cell.y - border - _shadow.width};
    const Bounds zero = setLine("0").bounds();
    constexpr double kTightestSqueeze = 0.78;
    // One scale from the zero gives all digits the same height. It may leave the zero too wide by
    // as much as 1 / 0.78, which the squeeze in the loop takes back: with room 7.8 wide and ample
    // height, a zero 10 wide keeps scale 1 and is squeezed to 7.8.
    const double scale = std::min(room.y / zero.height(), room.x / (zero.width() * kTightestSqueeze));
    Outline row;
    double left = 0;
    for (const std::string& character : charactersOf(glyphs)) {
        Outline glyph = setLine(character);
        // Centred sideways by its own ink but vertically by the zero's, so that a comma stays low.
        glyph.move(-glyph.bounds().centre().x, -zero.centre().y);
        glyph.scale(scale, scale);
        const Bounds ink = glyph.bounds();
        // The ink need not be centred on y = 0, so its farther end counts. From -8 to 11 it is
        // treated as 22 high, and in a room of 20 the lower end comes to 10.
        glyph.scale(shrinkage(ink.width(), room.x), shrinkage(2 * std::max(-ink.top, ink.bottom), room.y));
        glyph.move(left + cell.x / 2, (cell.y - _shadow.width) / 2);
        row.append(glyph);
        left += cell.x;
    }
    return {{0, 0, left, cell.y}, paint(row)};
}

std::string Lettering::placed(const std::string& text, Pair centre, double width) const {
    Outline shape = setText(text);
    const double scale = shrinkage(shape.bounds().width(), width - 2 * margin());
    shape.scale(scale, scale);
    // Sideways the ink is centred, but `centre.y` is where the block's own middle goes, so
    // descenders do not shift the text.
    shape.move(centre.x - shape.bounds().centre().x, centre.y);
    return paint(shape);
}

/// Centred on the origin, with the middle of its capitals at y = 0.
Outline Lettering::setLine(const std::string& text) const {
    std::vector<Glyph> glyphs = _fonts.shape(_font, text);
    // The stroke thickens each glyph by `_weight` on both sides, so the advance grows by the same
    // amount.
    const auto advanceOf = [&](const Glyph& glyph) { return glyph.advance * _fontSize + _tracking + 2 * _weight; };
    double width = 0;
    for (const Glyph& glyph : glyphs) width += advanceOf(glyph);
    Outline line;
    double pen = -width / 2;
    for (Glyph& glyph : glyphs) {
        const double along = pen + advanceOf(glyph) / 2;
        // At size 1 the capitals reach from the baseline at 0 up to -0.72; moving them down by
        // 0.36 centres them on y = 0.
        glyph.outline.move(-glyph.advance / 2, kCapitalHeight / 2);
        glyph.outline.scale(_fontSize, _fontSize);
        if (_arc == 0) {
            glyph.outline.move(along, 0);
        } else {
            // With this radius the line's whole width spans the angle `_arc`: a width of 157 at 90
            // degrees gives a radius of about 100.
            bend(glyph.outline, along, width / _arc);
        }
        line.append(glyph.outline);
        pen += advanceOf(glyph);
    }
    return line;
}

Outline Lettering::setText(const std::string& text) const {
    const Words lines = split(core::replaceAll(text, "\\n", "\n"), '\n');
    Outline block;
    // Rows are centred on 0: two lines start at -0.5 and three at -1. At font size 32 two lines
    // lie at -17.6 and 17.6.
    double row = (1 - static_cast<double>(lines.size())) / 2;
    for (const std::string& words : lines) {
        Outline line = setLine(words);
        line.move(0, row++ * kLineHeight * _fontSize);
        block.append(line);
    }
    return block;
}

std::string Lettering::paint(const Outline& shape) const {
    const std::string path = shape.pathData();
    const auto band = [&](const Band& style, double spread, double drop) {
        if (style.width == 0) return std::string();
        // Fill and stroke overlap, so a translucent paint would show the overlap darker. The paint
        // is therefore opaque, and the alpha applies to the finished element.
        return layer(path, style.colour.opaque().hex(), spread,
                     fmt::format(R"svg(opacity="{}" transform="translate(0 {})")svg", style.colour.alpha, drop));
    };
    // Later layers cover earlier ones, so this order leaves just the outer edge of each band
    // visible.
    const std::string behind =
        band(_shadow, margin(), _shadow.width) + band(_rim, margin(), 0) + band(_outline, _weight + _outline.width, 0);
    if (_fill.size() == 1) return behind + layer(path, _fill.front(), _weight);
    // The id comes from the gradient's content, so different gradients within one document do not
    // take each other's id, and equal ones may share it.
    const std::string id = "fill" + digest(gradient("", _fill, shape.bounds()));
    return gradient(id, _fill, shape.bounds()) + behind + layer(path, fmt::format("url(#{})", id), _weight);
}

}  // namespace assets
