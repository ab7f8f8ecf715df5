#pragma once

#include <compare>

namespace board {

/// A place on the board: x counts columns from the left, y rows from the bottom. Ordered as the board is walked.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
};

}  // namespace board
