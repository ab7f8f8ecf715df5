#pragma once

#include <vector>

#include "board/grid/geometry.h"

/// Where the fixed furniture of a board stands: its frame, portal doors and carrot exits.
namespace board {

class Grid;

/// One piece of the frame, centred on a corner of a cell.
struct BorderPiece {
    /// Its picture, 1 to 14.
    int number = 0;
    Cell cell;
    Direction corner = Direction::UPLEFT;

    friend bool operator==(const BorderPiece&, const BorderPiece&) = default;
    Point position() const { return towards(cell, corner, kCellSize / 2); }
};

/// The frame around the cells of `frame` (the window or the whole board) that are no holes.
std::vector<BorderPiece> getBorderArray(const Grid& grid, Area frame);

/// A strip that closes one column of the window while the board scrolls.
struct SideBorder {
    int x = 0;
    /// Over the window's top row; otherwise under its bottom row.
    bool top = false;

    friend bool operator==(const SideBorder&, const SideBorder&) = default;
};

/// The strips to show for the window as it stands.
std::vector<SideBorder> getSideBorderArray(const Grid& grid);

struct TransDoor {
    Cell cell;
    bool isEntry = false;
    /// The way in which pieces pass it.
    Direction dir = Direction::DOWN;
    Point position;
};

/// Both ends of every portal.
std::vector<TransDoor> getTransDoors(const Grid& grid);

/// Where the sign of the carrot exit in `cell` stands.
Point getBoxPosition(const Grid& grid, Cell cell);

}  // namespace board
