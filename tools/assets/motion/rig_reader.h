#pragma once

#include <vector>

#include "assets/motion/picture_list.h"
#include "assets/motion/rig.h"

namespace assets {

/// The animations that the lines of one `.anim` file describe. The pictures they name are entered in `pictures`.
std::vector<Rig> readRigs(const std::vector<Line>& lines, PictureList& pictures);

}  // namespace assets
