#pragma once

#include "assets/output/build.h"
#include "assets/picture/picture_index.h"

namespace assets {

/// Makes `particles/<name>.json` of each effect in the `.particles` files.
void buildParticles(Build& build, const PictureIndex& pictures);

}  // namespace assets
