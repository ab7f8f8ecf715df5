#pragma once

#include "board/level_result.h"

namespace board {

struct Board;

/// The level's number; in a copy challenge, one from 3000 up.
int getLevel(const Board& board);
LevelResult getResult(const Board& board);
/// Ends the level: its end screen, the credits for events, and the report.
void showEndLayer(Board& board);
/// Sends the report of a level that the player leaves.
void reportAbandoned(Board& board);

}  // namespace board
