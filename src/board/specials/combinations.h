#pragma once

#include "board/matching/swap.h"

namespace board {

struct Board;

/// Plays out an accepted swap: the combination of its two specials, or just the pause after its runs.
void checkFirstMatch(Board& board, const Swap& swap);

}  // namespace board
