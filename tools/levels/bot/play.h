#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board/game_model.h"

namespace levels {

/// How one game of the bot went.
struct Game {
    board::LevelResult result;
    std::int64_t ticks = 0;
    /// The moves that were left when the bot last had the turn, that move included.
    int movesAtLastTurn = 0;
    /// Why the game could not be played to its end, if it could not.
    std::optional<std::string> stall;
};

/// Starts the level and lets the bot play it to its end, declining the offer of more moves. A board that neither comes
/// back to the player nor ends within five minutes is a stall, and so is one that breaks an invariant on the player's
/// turn. `afterTick` runs after every step.
Game playGame(board::GameModel& model, std::uint64_t botSeed, const std::function<void()>& afterTick = {});

}  // namespace levels
