/*
 * Derives the positions of frame pieces, scroll strips, portal doors and exit signs from the grid,
 * without changing it. The frame comes from testing each cell against four corner rules; doors
 * come from fall links that join cells which are not side neighbours. Results are snapshots:
 * strips depend on where the window stands, and the rest on holes, links and directions.
 */
#include "board/grid/scenery.h"

#include "board/grid/grid.h"

namespace board {
namespace {

using enum Direction;

struct CornerRule {
    Direction corner;
    /// The side that leads into the corner clockwise, and the other one.
    Direction leading;
    Direction third;
    /// The pieces for an outer corner, a straight stretch, and the inner corner of a hole.
    int outer;
    int straight;
    int inner;
};

constexpr CornerRule kCorners[] = {
    {DOWNRIGHT, RIGHT, DOWN, 1, 9, 14},
    {DOWNLEFT, DOWN, LEFT, 2, 3, 13},
    {UPRIGHT, UP, RIGHT, 8, 12, 7},
    {UPLEFT, LEFT, UP, 4, 6, 11},
};

constexpr float kBoxDistance = 68;

// Places at most one piece on a corner. A straight stretch is claimed only through the leading
// side, so the two cells that share the corner do not both draw it. Two cells side by side get 2,
// 12 and 4 from the left one, and 1, 3 and 8 from the right one.
std::optional<int> borderPieceAt(const Grid& grid, Area frame, Cell cell, const CornerRule& rule) {
    const auto isOpen = [&](Direction side) { return !frame.contains(cell + side) || grid.isStone(cell + side); };
    if (grid.isStone(cell)) {
        // The hole draws the inner corner, since a solid cell beside it draws nothing where the
        // diagonal cell is solid too.
        if (!isOpen(rule.leading) && !isOpen(rule.third)) return rule.inner;
    } else if (isOpen(rule.leading) && isOpen(rule.corner)) {
        return isOpen(rule.third) ? rule.outer : rule.straight;
    }
    return std::nullopt;
}

}  // namespace

std::vector<BorderPiece> getBorderArray(const Grid& grid, Area frame) {
    std::vector<BorderPiece> pieces;
    for (const Cell cell : frame) {
        for (const CornerRule& rule : kCorners) {
            if (const auto number = borderPieceAt(grid, frame, cell, rule))
                pieces.push_back({*number, cell, rule.corner});
        }
    }
    return pieces;
}

std::vector<SideBorder> getSideBorderArray(const Grid& grid) {
    const Area window = grid.window();
    std::vector<SideBorder> strips;
    for (int x = window.left; x <= window.right(); ++x) {
        if (!grid.isStone({x, window.top()})) strips.push_back({x, true});
        // The lower strip looks at the row below the window, which exists only when the bottom is
        // above 0.
        if (window.bottom > 0 && !grid.isStone({x, window.bottom - 1})) strips.push_back({x, false});
    }
    return strips;
}

std::vector<TransDoor> getTransDoors(const Grid& grid) {
    std::vector<TransDoor> doors;
    for (const Cell cell : grid.total()) {
        const StructPosInfo& place = grid.getPosInfo(cell);
        const auto addDoor = [&](std::optional<Cell> link, bool isEntry) {
            if (!link || isAdjoined(cell, *link)) return;
            // With direction DOWN, an entry's door is on the bottom edge of its cell and an exit's
            // on the top edge.
            doors.push_back({cell, isEntry, place.dir, towards(cell, place.dir, (isEntry ? 1 : -1) * kCellSize / 2)});
        };
        addDoor(place.up, false);
        addDoor(place.down, true);
    }
    return doors;
}

Point getBoxPosition(const Grid& grid, Cell cell) {
    return towards(cell, grid.getPosInfo(cell).dir, kBoxDistance);
}

}  // namespace board
