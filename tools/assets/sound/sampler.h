#pragma once

#include "assets/sound/samples.h"
#include "assets/sound/score.h"

namespace assets {

/// Plays a voice through FluidSynth and the General MIDI sound font, until its last note has died away.
Samples playVoice(const Voice& voice);

}  // namespace assets
