#pragma once

#include <span>

#include "board/grid/line_info.h"
#include "board/grid/overlays.h"
#include "board/grid/piece.h"

namespace board {

/// What one belt cell hands to the next: its overlays and its piece, if it has one.
struct BeltMove {
    Cell from;
    Cell to;
    PieceId piece = PieceId::none;
};

/// Hears of overlays, fences, belts and the window. The grid already shows what a call tells of.
class CellListener {
public:
    virtual ~CellListener() = default;

    virtual void bubblePopped(Cell, int /*layersLeft*/) {}
    virtual void waterFlooded(Cell) {}
    virtual void netRemoved(Cell) {}
    virtual void fenceHit(Edge, int /*hitsLeft*/) {}

    /// A new web slides in from the neighbour `from`.
    virtual void webSpread(Cell, Cell /*from*/) {}
    virtual void spiderArrived(Cell) {}
    virtual void spiderLeft(Cell) {}
    virtual void webRemoved(Cell) {}

    virtual void swampCaught(Cell) {}
    virtual void swampHalfSunk(Cell) {}
    /// The swamp is open again; its piece goes after timing::kSwampSwallow.
    virtual void swampSwallows(Cell) {}
    /// The caught piece was cleared.
    virtual void swampReleased(Cell) {}

    virtual void octopusHit(Cell /*anchor*/, int /*hitsLeft*/) {}
    /// A beaten octopus flies off; the sweep starts after timing::kOctopusFlight.
    virtual void octopusFlies(Cell /*anchor*/) {}
    virtual void octopusRemoved(Cell /*anchor*/) {}
    virtual void poolFilled(Cell /*anchor*/) {}
    virtual void poolRemoved(Cell /*anchor*/) {}

    /// Every belt moves one cell in timing::kBeltMove.
    virtual void beltsMoved(std::span<const BeltMove>) {}

    /// The window starts to move. Follow GameModel::getScroll after each step.
    virtual void scrollStarted() {}
    /// The window is at rest, and the rows above it are holes.
    virtual void scrollEnded() {}
    /// The fish adventure opens a row of doors: first exits over the next page's top row, then entries under the
    /// window's bottom row.
    virtual void pageDoorsOpened(int /*row*/, bool /*areEntries*/) {}
    /// The whole grid must be read anew: the fish adventure has moved its next page up into the window (the pieces
    /// keep their ids and their places on the screen), or a tutorial has loaded another board.
    virtual void boardRebuilt() {}
};

}  // namespace board
