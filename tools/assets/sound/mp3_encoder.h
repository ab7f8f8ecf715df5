#pragma once

#include <string>

#include "assets/sound/samples.h"

namespace assets {

/// An MP3 file whose header gives the encoder's delay and padding, so that it decodes to exactly these samples' length
/// and loops without a gap.
std::string encodeMp3(const Samples& samples);

}  // namespace assets
