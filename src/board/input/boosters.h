#pragma once

#include "board/cell.h"

namespace board {

struct Board;

/// The shovel: hits the piece in `cell` once. False if it refuses the cell.
bool forceRemove(Board& board, Cell cell);
/// The special maker: the animal in `cell` becomes a random line or cross. False if it refuses the cell.
bool makeSpecial(Board& board, Cell cell);
/// Readies the board for a booster that clears: no touch, no hint, and the obstacles that answer to hits are due.
void initSingleTouchSetting(Board& board);
/// Plays the pre-level boosters, and starts the first fall once all that they give is on the board.
void showInitTool(Board& board);

}  // namespace board
