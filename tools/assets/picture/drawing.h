#pragma once

#include <string>

#include "assets/picture/outline.h"

namespace assets {

/// SVG markup that refers to nothing outside itself, and the canvas it is drawn on.
struct Drawing {
    Bounds canvas;
    std::string markup;
};

}  // namespace assets
