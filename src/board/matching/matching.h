#pragma once

#include "board/cell.h"

namespace board {

struct Board;

/// Resolves the run through `cell`, if there is one: leaves its special, marks its pieces, hits what is around it and
/// scores it.
bool singleMatch(Board& board, Cell cell);
/// singleMatch on every cell of the window. True if any run was found.
bool matchWindow(Board& board);
/// The settle test: looks for runs through pieces that have just landed or come out of their grace time, and tells
/// whether the board is still.
bool checkAllFillDoneAndSecondMatch(Board& board);

}  // namespace board
