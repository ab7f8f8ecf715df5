#pragma once

#include <optional>

#include "board/cell.h"

namespace board {

class Grid;

/// The pieces that show a move: a special and its partner, or an equal pair and the piece that can join it.
struct PossibleMove {
    Cell first;
    Cell second;
    std::optional<Cell> third;

    friend bool operator==(const PossibleMove&, const PossibleMove&) = default;
};

/// The first move found, searching from the middle of the window outwards. Two colour bombs side by side are not seen
/// as one.
std::optional<PossibleMove> deathCheck(const Grid& grid);

}  // namespace board
