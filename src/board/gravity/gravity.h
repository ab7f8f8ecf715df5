#pragma once

#include <vector>

#include "board/grid/struct_obj_info.h"

namespace board {

struct Board;

/// Refills the board: pieces fall along the fall links, enter at spawn cells, and slide past what blocks the way.
class Gravity {
public:
    explicit Gravity(Board& board) : _board(board) {}

    /// One step of the fill.
    void dealFallDownAndFill();
    /// Whether a piece could fall or spawn into some cell of the window now.
    bool checkFall() const;

private:
    bool canFallInto(Cell cell) const;
    bool canSpawnAt(Cell cell) const;
    void fillGaps();
    void normalFill(Cell cell);
    void TopFill(Cell cell);
    bool checkEmptyFill(Cell cell) const;
    void fillEmpty();
    void singleTiltFill(Cell cell);
    bool sideUpTiltFall(Cell source, Cell cell);
    void checkPlayJump(StructObjInfo& slot);
    void checkCarrotState(StructObjInfo& slot);
    void giveUpOnGaps();

    Board& _board;
    /// The empty cells, top row first, as the hole pass of this step found them.
    std::vector<Cell> _gaps;
};

}  // namespace board
