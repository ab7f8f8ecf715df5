#pragma once

#include "boardview/vocabulary.h"

namespace board {
class Grid;
}

namespace boardview {

// The fixed furniture of a board. Each function adds that of the cells in `area` to a node whose space is that of
// board points.

/// The chequered backs of the cells.
void addCellBacks(Node& parent, const board::Grid& grid, board::Area area);
void addBorders(Node& parent, const board::Grid& grid, board::Area area);
/// Portal doors and the signs of carrot exits.
void addDoorsAndBoxes(Node& parent, const board::Grid& grid, board::Area area);
/// The drifts at the foot of each column of a Christmas board.
void addSnow(Node& parent, const board::Grid& grid, board::Area area);

/// One end of a portal.
Animation& addTransDoor(Node& parent, bool isEntry, Vec2 position);
/// The strips that close the columns of the window while the board scrolls. `origin` is where the window's lower
/// left cell is in `parent`.
void addSideBorders(Node& parent, const board::Grid& grid, Vec2 origin);

}  // namespace boardview
