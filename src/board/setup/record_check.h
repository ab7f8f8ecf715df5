#pragma once

#include "board/level/level_config.h"
#include "core/result.h"

namespace board {

/// Refuses a record that the rules could not play: one with odds that can draw nothing, a count that means nothing, an
/// open belt, or a pool or an octopus that shares its cells.
core::Result<> checkRecord(const LevelConfig& config);

/// The cell that a belt placement of `config` carries to.
Cell beltSuccessor(const LevelConfig& config, const Placement& belt);

}  // namespace board
