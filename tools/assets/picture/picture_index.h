#pragma once

#include <map>
#include <string>

#include "assets/picture/bitmap.h"
#include "assets/support/words.h"

namespace assets {

/// Where a built picture lies.
struct Placement {
    std::string texture;
    PixelRect rect;
    Pair offset;  ///< of a trimmed picture's centre from its canvas's centre, in points, y up
};

using PictureIndex = std::map<std::string, Placement>;

}  // namespace assets
