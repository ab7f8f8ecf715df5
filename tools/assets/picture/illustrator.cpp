/*
 * Makes one SVG document from a table row. `draw` picks the source by the row's kind and returns
 * markup with its own canvas, and `illustrate` fits that canvas into the size in pixels. Emoji are
 * still placeholders in the result, so `EmojiSet::embed` has to run before rendering. Loaded fonts
 * are kept from one row to the next.
 */
#include "assets/picture/illustrator.h"

#include <algorithm>
#include <cmath>

#include "assets/picture/bitmap.h"
#include "assets/picture/emoji_set.h"
#include "assets/picture/lettering.h"
#include "assets/picture/svg_composer.h"
#include "assets/support/error.h"

namespace assets {
namespace {

constexpr int kLongestSide = 4096;
constexpr double kEmojiSize = 64;

int toPixels(double points) {
    const double pixels = std::round(points * kPixelsPerPoint);
    // Checked after rounding: 0.25 points still make 1 pixel, 0.2 make none, and 2048 points are
    // the 4096 allowed.
    if (pixels < 1 || pixels > kLongestSide) fail("a side of {} points is out of range", points);
    return static_cast<int>(pixels);
}

Drawing drawEmoji(const std::string& name, Pair size) {
    const double side = std::min(size.x, size.y);
    return {{0, 0, side, side},
            fmt::format(R"(<image width="{0}" height="{0}" href="{1}"/>)", side, EmojiSet::placeholder(name, side))};
}

std::string mirrored(const Drawing& drawing) {
    // Mirrors about the middle of the canvas, wherever that begins: from 0 to 100, x = 10 goes to
    // 90.
    return fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", 2 * drawing.canvas.centre().x,
                       drawing.markup);
}

}  // namespace

Illustration Illustrator::illustrate(const PictureEntry& entry) {
    const Line& line = entry.line;
    // A row that names an SVG file has one leading word fewer, as the other kinds keep their
    // content in `word(2)`.
    line.allowFlags(line.word(1).find(".svg") == std::string::npos ? 3 : 2, {"trim", "alone", "flip", "stretch"});
    const auto size = line.has("size") ? std::optional(toPair(line.text("size"), 'x')) : std::nullopt;
    const Drawing drawing = draw(entry, size);
    const Bounds& canvas = drawing.canvas;
    const int width = toPixels(size ? size->x : canvas.width());
    const int height = toPixels(size ? size->y : canvas.height());
    // The view box is in canvas units, the size in pixels. An emoji sized 40x20 has a 20x20 canvas
    // in an 80x40 document, so it appears 40 pixels square in the middle, or fills the whole width
    // with `stretch`.
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                        R"(preserveAspectRatio="{}">{}</svg>)",
                        width, height, canvas.left, canvas.top, canvas.width(), canvas.height(),
                        line.hasFlag("stretch") ? "none" : "xMidYMid",
                        line.hasFlag("flip") ? mirrored(drawing) : drawing.markup),
            width, height};
}

Drawing Illustrator::draw(const PictureEntry& entry, std::optional<Pair> size) {
    const Line& line = entry.line;
    const std::string& kind = line.word(1);
    if (kind == "emoji") return drawEmoji(line.word(2), size.value_or(Pair{kEmojiSize, kEmojiSize}));
    if (kind == "word") return Lettering(_fonts, line).word(line.text("text", line.word(2)), size);
    if (kind != "digits") return drawSvg(entry, size);
    // Digits are laid out by their cell alone; a `size` affects only the document around them.
    const Pair cell = toPair(lookUp(line.options, "cell"), 'x');
    return Lettering(_fonts, line).digits(line.word(2), cell, line.number("spacing", 0));
}

Drawing Illustrator::drawSvg(const PictureEntry& entry, std::optional<Pair> size) {
    Variables parameters = entry.line.options;
    // `insert` does not replace keys, so a `w` or `h` among the row's own options wins over the
    // size.
    if (size) parameters.insert({{"w", fmt::format("{}", size->x)}, {"h", fmt::format("{}", size->y)}});
    return composeSvg(_library.find(entry.line.word(1), entry.table.path), parameters, _library, _fonts);
}

}  // namespace assets
