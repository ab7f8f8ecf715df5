#pragma once

#include "assets/output/build.h"

namespace assets {

/// Makes `audio/<name>.mp3` of each effect and piece of music in the `.sounds` files.
void buildSounds(Build& build);

}  // namespace assets
