#pragma once

#include <cstdint>
#include <optional>

#include "board/game_model.h"
#include "core/random.h"

namespace levels {

/// A drag from one cell to its neighbour.
struct Move {
    board::Cell from;
    board::Cell to;
};

/// Plays as an attentive player would: it weighs what each legal swap does at once, and knows nothing of what will
/// fall. It uses no boosters.
class Bot {
public:
    explicit Bot(std::uint64_t seed) : _random(seed) {}

    /// The swap that it would make now; nothing if there is no legal one.
    std::optional<Move> chooseMove(const board::GameModel& model);
    /// Fires the angry ox, pours the full bottle or makes a swap, by touch. False if it found nothing to do.
    bool takeTurn(board::GameModel& model);

private:
    core::Random _random;
};

}  // namespace levels
