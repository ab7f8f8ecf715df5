#pragma once

#include "board/level/level_config.h"
#include "core/result.h"

namespace board {

class Grid;

/// Lays the ways along which pieces travel: the fall links around holes and through portals, the spawn cells, the
/// carrot exits and the belts. The holes must be in place. Fails if pieces would fall in a circle.
core::Result<> initFallLinks(Grid& grid, const LevelConfig& config);

}  // namespace board
