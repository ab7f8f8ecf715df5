/*
 * Holds the stateless geometry that maps points to cells, cells to points, and pairs of cells or
 * directions to a direction or a belt shape.
 */
#include "board/grid/geometry.h"

#include <cmath>

namespace board {

Cell decodePos(Point point) {
    const auto indexOf = [](float coordinate) {
        // Far outside any board, and safe to convert. fmin and fmax also turn a NaN into a number.
        constexpr float kFar = 1e6F;
        // Centres lie on whole multiples of the cell size, so adding a half before the floor finds
        // the nearest one. A point midway goes to the right or upper cell.
        return static_cast<int>(std::fmax(-kFar, std::fmin(std::floor(coordinate / kCellSize + 0.5F), kFar)));
    };
    return {indexOf(point.x), indexOf(point.y)};
}

Point towards(Cell cell, Direction direction, float distance) {
    const Cell step = getDiffByDir(direction);
    return centreOf(cell) + Point{static_cast<float>(step.x) * distance, static_cast<float>(step.y) * distance};
}

std::optional<Direction> getLogicDir(Cell from, Cell to) {
    for (const Direction direction : kBase4) {
        if (from + direction == to) return direction;
    }
    return std::nullopt;
}

BeltCorner getCornerDir(std::optional<Direction> out, std::optional<Direction> in) {
    if (!out || !in) return BeltCorner::straight;
    const Cell sum = getDiffByDir(*out) + *in;
    // UP and RIGHT sum to (1, 1), which is rising; DOWN and RIGHT give (1, -1), falling.
    if (sum.x == 0 || sum.y == 0) return BeltCorner::straight;
    return sum.x == sum.y ? BeltCorner::rising : BeltCorner::falling;
}

}  // namespace board
