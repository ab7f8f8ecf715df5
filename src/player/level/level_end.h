#pragma once

#include "board/level_result.h"
#include "player/context.h"

namespace player {

class UserData;

/// What a result was worth.
struct LevelPayout {
    int coins = 0;
    int energy = 0;
};

/// A skipped level counts as a win with three stars and at least their score. Any other result stays as it is.
board::LevelResult withSkipAsWin(board::LevelResult result);

/// Pays for a main level and notes its stars: energy by the stars every time, coins only for stars that are new, and
/// on a win the coins collected on the board.
LevelPayout payLevelRewards(const Context& context, UserData& userData, const board::LevelResult& result);

/// Records the best score of a won main level, and opens the next level or, after a page's last, sets the gate.
/// Answers whether that took the player somewhere new.
bool checkLevelInfo(const Context& context, UserData& userData, const board::LevelResult& result);

/// Credits the catch of a fish-adventure or Christmas level, and the coins of its stars.
void creditEventLevel(const Context& context, UserData& userData, const board::LevelResult& result);

}  // namespace player
