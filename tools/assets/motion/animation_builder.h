#pragma once

#include "assets/output/build.h"
#include "assets/picture/picture_index.h"

namespace assets {

/// Makes `animations/<group>.json` of each `<group>.anim`.
void buildAnimations(Build& build, const PictureIndex& pictures);

}  // namespace assets
