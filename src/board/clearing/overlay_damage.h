#pragma once

#include <vector>

#include "board/grid/line_info.h"
#include "board/grid/struct_obj_info.h"

/// Hits on what lies around the pieces: overlays and fences.
namespace board {

struct Board;
class Grid;

/// The octopuses that one run or blast has met. Each takes one hit from it, however many of its cells were reached.
class OctopusSet {
public:
    /// Adds the octopus over `cell`. False if it was met before.
    bool add(const Grid& grid, Cell cell);
    void hitAll(Board& board) const;

private:
    std::vector<Cell> _anchors;
};

/// One hit on the octopus over `cell`, if there is one that is not beaten yet.
void hitOctopus(Board& board, Cell cell);
/// One hit on the fence of `edge`, if there is one.
void cutLine(Board& board, Edge edge);
/// Takes away the net of a cell, or else its spider. False if it has neither.
bool unLock(Board& board, Cell cell);
/// Hits the overlays under an animal or a colour bomb that was cleared or has become a special.
void DecBubble(Board& board, const StructObjInfo& slot, Obs colour);
/// Wets the cell if it is a dry channel.
void floodWater(Board& board, Cell cell);
/// The swamp lets go of the cell until the next touch.
void loosenSwamp(Grid& grid, Cell cell);

}  // namespace board
