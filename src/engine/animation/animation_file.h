#pragma once

#include <string_view>
#include <vector>

#include "core/result.h"
#include "engine/animation/animation_data.h"

namespace engine {

/// Reads the animations of a group file. Every index in the result is valid, whatever the text holds.
core::Result<std::vector<AnimationData>> parseAnimationFile(std::string_view text, Pictures& pictures);

}  // namespace engine
