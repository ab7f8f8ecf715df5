#pragma once

#include "assets/picture/drawing.h"
#include "assets/picture/fonts.h"
#include "assets/picture/svg_library.h"
#include "assets/source/variables.h"

namespace assets {

/// Makes plain SVG of one element: parameters, loops, emoji and words are worked out, and just the definitions that
/// it uses are copied in. So the result changes only when the picture does.
Drawing composeSvg(const SvgElement& element, const Variables& parameters, SvgLibrary& library, Fonts& fonts);

}  // namespace assets
