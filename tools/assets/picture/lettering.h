#pragma once

#include <optional>
#include <string>

#include "assets/picture/drawing.h"
#include "assets/picture/fonts.h"
#include "assets/source/line.h"
#include "assets/support/colour.h"

namespace assets {

/// Turns text into outlined, shaded paths, in the style that a line's options describe.
class Lettering {
public:
    Lettering(Fonts& fonts, const Line& options);

    /// A canvas as large as the ink, or of `size` with the word shrunk to fit.
    Drawing word(const std::string& text, std::optional<Pair> size) const;

    /// One row of cells, a glyph in each, to be set `spacing` apart.
    Drawing digits(const std::string& glyphs, Pair cell, double spacing) const;

    /// Markup for the text centred on `centre` and at most `width` wide.
    std::string placed(const std::string& text, Pair centre, double width) const;

private:
    struct Band {
        Colour colour;
        double width = 0;
    };

    static Band readBand(const std::string& text);
    Outline setLine(const std::string& text) const;
    Outline setText(const std::string& text) const;
    std::string paint(const Outline& shape) const;
    double margin() const { return _weight + _outline.width + _rim.width; }

    Fonts& _fonts;
    std::string _font;
    double _fontSize;
    double _weight;
    double _tracking;
    double _arc;
    Words _fill;
    Band _outline;
    Band _rim;
    Band _shadow;  ///< its width is how far it drops
};

}  // namespace assets
