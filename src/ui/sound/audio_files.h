#pragma once

#include <optional>
#include <string>

#include "core/audio_type.h"

namespace ui {

struct AudioFile {
    std::string name;
    bool isBackGround = false;
};

/// Nothing for a number that names no sound.
std::optional<AudioFile> audioFileOf(core::AudioType id);

}  // namespace ui
