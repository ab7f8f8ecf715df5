#pragma once

#include "board/grid/geometry.h"

namespace board {

/// Names an edge by the cell to its right or above it.
struct Edge {
    Cell cell;
    /// The left side of the cell; otherwise its bottom.
    bool upright = false;

    friend constexpr bool operator==(Edge, Edge) = default;

    static constexpr Edge leftOf(Cell cell) { return {cell, true}; }
    static constexpr Edge rightOf(Cell cell) { return leftOf(cell + Direction::RIGHT); }
    static constexpr Edge under(Cell cell) { return {cell, false}; }
    static constexpr Edge over(Cell cell) { return under(cell + Direction::UP); }
    /// The edge that two side neighbours share.
    static constexpr Edge between(Cell a, Cell b) { return {std::max(a, b), a.y == b.y}; }

    Point centre() const { return towards(cell, upright ? Direction::LEFT : Direction::DOWN, kCellSize / 2); }
};

inline constexpr int kFenceHits = 3;

/// What keeps pieces from crossing an edge.
struct LineInfo {
    /// The hits that its fence still takes; 0 without one.
    int lineState = 0;
    /// The cell above holds its piece fast, or is a hole.
    bool matchBlock = false;
    /// The cell above is empty and nothing can reach it. Only set during a fill step.
    bool tempBlock = false;

    bool isLineBlocked() const { return lineState > 0; }
    bool isBlocked() const { return matchBlock || isLineBlocked(); }
    bool isTempBlocked() const { return tempBlock || isBlocked(); }
};

}  // namespace board
