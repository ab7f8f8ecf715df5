#pragma once

#include <optional>

#include "board/grid/struct_obj_info.h"

/// The way from the board to the display: points, collected pieces and what they carried.
namespace board {

struct Board;

/// Adds points at once, and has their label shown at `cell` after `delay`.
void pushScoreInfo(Board& board, Cell cell, int amount, std::optional<Obs> colour = {}, double delay = 0);
/// One of `type` was collected at `from`. It counts at once; its icon flies after `delay`.
void pushTargetToDec(Board& board, Obs type, Point from, double delay = 0);
/// The level asks for one more of `type`, if it asks for any.
void incTarget(Board& board, Obs type);
/// Pays for the balloon or the deer that the piece of `slot` has lost.
void dealExtraType(Board& board, ExtraType extraType, const StructObjInfo& slot);

}  // namespace board
