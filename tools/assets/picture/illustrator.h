#pragma once

#include <optional>
#include <string>

#include "assets/picture/drawing.h"
#include "assets/picture/fonts.h"
#include "assets/picture/picture_table.h"
#include "assets/picture/svg_library.h"

namespace assets {

/// A whole SVG document, and its size in pixels.
struct Illustration {
    std::string svg;
    int width = 0;
    int height = 0;
};

/// Turns rows of the picture tables into documents that are ready to render.
class Illustrator {
public:
    explicit Illustrator(const Path& root) : _library(root) {}

    Illustration illustrate(const PictureEntry& entry);

private:
    Drawing draw(const PictureEntry& entry, std::optional<Pair> size);
    Drawing drawSvg(const PictureEntry& entry, std::optional<Pair> size);

    SvgLibrary _library;
    Fonts _fonts;
};

}  // namespace assets
