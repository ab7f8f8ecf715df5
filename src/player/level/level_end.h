#pragma once

#include "board/level_result.h"
#include "player/context.h"

namespace player {

class UserData;

/// What a result was worth.
struct LevelPayout {
    int coins = 0;
    int energy = 0;
    /// Whether the win took the player to a level or a gate that was not open before.
    bool reachedNew = false;
};

/// A level's result that was paid before the level ended, as a bought skip is, so that its result popup shows what
/// was paid and pays nothing more.
struct PaidResult {
    int level = 0;
    LevelPayout payout;
};

/// A skipped level counts as a win with three stars and at least their score. Any other result stays as it is.
board::LevelResult withSkipAsWin(board::LevelResult result);

/// Pays for a main level in one change, in the frame that ends it: energy by the stars every time, coins only for
/// stars that are new, and on a win the coins collected on the board, the best score, and the next level opened or,
/// after a page's last, the gate set.
LevelPayout payLevelRewards(const Context& context, UserData& userData, const board::LevelResult& result);

/// Credits the catch of a fish-adventure or Christmas level, and the coins of its stars.
void creditEventLevel(const Context& context, UserData& userData, const board::LevelResult& result);

}  // namespace player
