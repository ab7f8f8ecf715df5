#pragma once

#include <array>
#include <optional>
#include <span>

#include "board/grid/piece.h"

namespace board {

class Grid;

/// Three or more equal animals in a line, with the branch that crosses it.
struct Run {
    static constexpr int kMaxStraight = 5;
    static constexpr int kMaxBranch = 4;

    /// The cell that it was found from.
    Cell origin;
    Obs type = Obs::none;
    /// The special that it leaves.
    ArrowType arrowType = ArrowType::none;
    std::array<Cell, kMaxStraight + kMaxBranch> list{};
    int size = 0;

    /// The line from the left or the top, then the branch likewise.
    std::span<const Cell> cells() const { return {list.data(), static_cast<std::size_t>(size)}; }
};

/// The run through `cell`, looking along the row first.
std::optional<Run> findRun(const Grid& grid, Cell cell);
/// The run that there would be through `cell` if its piece changed places with that of `partner`.
std::optional<Run> findRunAfterSwap(const Grid& grid, Cell cell, Cell partner);

}  // namespace board
