#pragma once

#include <string_view>

#include "assets/sound/samples.h"
#include "assets/source/line.h"

namespace assets {

/// Whether the word names a wave, and so starts a synthesiser patch.
bool isWave(std::string_view word);

/// Synthesises the patch that a line describes: a wave or noise with a gliding pitch, a filter and an envelope.
Samples playPatch(const Line& line);

}  // namespace assets
