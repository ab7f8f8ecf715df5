#pragma once

#include <optional>

#include "board/grid/geometry.h"
#include "board/grid/overlays.h"

namespace board {

/// One cell of a conveyor belt.
struct Belt {
    /// Where it carries to; no neighbour where the belt jumps back to its start.
    Cell next;
    Direction moveDir = Direction::RIGHT;
    BeltCorner cornerDir = BeltCorner::straight;
};

/// What belongs to a cell and not to its piece.
struct StructPosInfo {
    /// The cell that feeds this one, and the one that it feeds. A portal links cells that are no neighbours.
    std::optional<Cell> up;
    std::optional<Cell> down;
    /// The way in which pieces leave. It only places doors and exits.
    Direction dir = Direction::DOWN;
    /// New pieces enter here.
    bool isTop = false;
    /// Carrots leave here.
    bool isBox = false;
    /// The piece here may fall out.
    bool movable = true;
    /// The next slide into this cell is tried from the upper right first.
    bool prefer = true;
    /// A line blast has passed, which makes the next bubble here worth more.
    bool markBubble = false;
    std::optional<Belt> belt;
    Overlays overlays;
};

}  // namespace board
