#pragma once

#include <string_view>

#include "assets/picture/bitmap.h"

namespace assets {

/// Draws a self-contained SVG document over a bitmap of that size.
Bitmap renderSvg(std::string_view svg, int width, int height);

}  // namespace assets
