#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "board/cell.h"
#include "core/constants.h"

namespace board {

/// A place in board points. The centre of cell (0, 0) is the origin and y grows upwards, whatever is scrolled.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

inline constexpr float kCellSize = core::gridSize;

constexpr Point centreOf(Cell cell) {
    return {static_cast<float>(cell.x) * kCellSize, static_cast<float>(cell.y) * kCellSize};
}
/// The centre of the 2 x 2 block whose lower left cell is `anchor`.
constexpr Point centreOfBlock(Cell anchor) {
    return centreOf(anchor) + Point{kCellSize / 2, kCellSize / 2};
}
/// The cell under a point, which may lie outside the board.
Cell decodePos(Point point);

enum class Direction { CENTER = 1, LEFT, RIGHT, UP, DOWN, UPLEFT, UPRIGHT, DOWNLEFT, DOWNRIGHT };

/// Searches that stop at their first find go in this order.
inline constexpr Direction kBase4[] = {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN};
/// The cells of a 2 x 2 block, seen from its anchor.
inline constexpr Cell kBlockCells[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

constexpr Cell getDiffByDir(Direction direction) {
    constexpr Cell kSteps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    return kSteps[static_cast<int>(direction) - static_cast<int>(Direction::CENTER)];
}
constexpr Cell operator+(Cell cell, Direction direction) {
    return cell + getDiffByDir(direction);
}
/// The point `distance` from the centre of `cell`, along each axis of `direction`.
Point towards(Cell cell, Direction direction, float distance);

inline int getAbsoluteDist(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}
/// The larger of the distances in columns and in rows.
inline int getSquareDist(Cell a, Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}
inline bool isAdjoined(Cell a, Cell b) {
    return getAbsoluteDist(a, b) == 1;
}
/// The direction from `from` to its side neighbour `to`; nothing for any other pair.
std::optional<Direction> getLogicDir(Cell from, Cell to);

/// The shape of a belt piece. A bend is named by the sum of the ways in and out.
enum class BeltCorner {
    straight = -1,
    rising = 1,   ///< Down and left, or up and right.
    falling = 2,  ///< Down and right, or up and left.
};
BeltCorner getCornerDir(std::optional<Direction> out, std::optional<Direction> in);

/// A rectangle of cells. It is walked column by column from the left, each column from the bottom.
struct Area {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width - 1; }
    constexpr int top() const { return bottom + height - 1; }
    constexpr bool contains(Cell cell) const {
        return cell.x >= left && cell.x <= right() && cell.y >= bottom && cell.y <= top();
    }

    struct Iterator {
        Cell cell;
        int bottom;
        int top;

        constexpr Cell operator*() const { return cell; }
        constexpr bool operator!=(const Iterator& end) const { return cell.x != end.cell.x; }
        constexpr void operator++() { cell = cell.y < top ? Cell{cell.x, cell.y + 1} : Cell{cell.x + 1, bottom}; }
    };
    constexpr Iterator begin() const { return {{left, bottom}, bottom, top()}; }
    constexpr Iterator end() const { return {{left + width, bottom}, bottom, top()}; }

    /// The first cell of the walk that passes `test`.
    template <class Test>
    std::optional<Cell> find(Test test) const {
        for (const Cell cell : *this) {
            if (test(cell)) return cell;
        }
        return std::nullopt;
    }
    /// Visits the cells as a page is read: the top row first, each row from the left.
    template <class Visit>
    void forEachFromTop(Visit visit) const {
        for (int y = top(); y >= bottom; --y) {
            for (int x = left; x <= right(); ++x) visit(Cell{x, y});
        }
    }
};

}  // namespace board
