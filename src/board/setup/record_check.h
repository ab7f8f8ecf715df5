#pragma once

#include "board/level/level_config.h"
#include "core/result.h"

namespace board {

/// Refuses a record that the rules could not play: one with odds that can draw nothing, a count that means nothing, an
/// open belt, or a pool or an octopus that shares its cells.
core::Result<> checkRecord(const LevelConfig& config);

/// Refuses a tall board with an empty cell under its first window, or a portal that leads up from there. Only the
/// window's pieces may move, so the rows under it must stay full: a gap there would draw a piece out of the window,
/// unseen, and so would a portal from under the window into it, wherever the window has come down to.
core::Result<> checkRowsUnderWindow(const LevelConfig& config);

/// What a page of the fish adventure needs besides: the window's size, no belts, a pool, and a dry channel, without
/// which it would pay out by itself for ever.
core::Result<> checkFishPage(const LevelConfig& page);

/// The cell that a belt placement of `config` carries to.
Cell beltSuccessor(const LevelConfig& config, const Placement& belt);

}  // namespace board
