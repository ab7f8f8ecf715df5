#pragma once

#include "board/level/level_config.h"
#include "core/json.h"

namespace levels {

/// The record as its key-and-value tree, in which a counted list is [count, [items]].
core::Json storedForm(const board::LevelConfig& config);

}  // namespace levels
