#pragma once

#include "board/cell.h"

/// The obstacles that act one kind at a time. Each tells the GameFactorModel when it is done.
namespace board {

struct Board;

/// The hamsters hide and are dealt out anew over their cells.
void moveHamster(Board& board);
/// Every belt in the window carries its pieces and overlays one cell on.
void moveStreak(Board& board);
/// Every balloon counts down, and floats away with its animal from 1.
void checkBalloon(Board& board);
/// The first beaten octopus leaves.
void checkOctopus(Board& board);
/// The octopus at `anchor` flies off, sweeps the window and frees its cells.
void clearOctopus(Board& board, Cell anchor);
/// Each charged cat stone turns four animals into cats, and is full again.
void checkCatStone(Board& board);

}  // namespace board
