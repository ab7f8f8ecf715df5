#pragma once

#include <string_view>

#include "board/level/level_config.h"
#include "core/result.h"

namespace board {

/// Reads the text of a level file (docs/levels.md). An error names `fileName` and the line. Every cell of the record
/// lies on its board; whether the level is sound is for `zentrik-levels check` to say.
core::Result<LevelConfig> parseLevel(std::string_view text, std::string_view fileName);

}  // namespace board
