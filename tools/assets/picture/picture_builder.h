#pragma once

#include "assets/output/build.h"
#include "assets/picture/picture_index.h"

namespace assets {

/// Draws every row of the picture tables, and writes the sheets and the pictures that stand alone.
PictureIndex buildPictures(Build& build);

}  // namespace assets
