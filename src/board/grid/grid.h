#pragma once

#include <span>
#include <vector>

#include "board/grid/line_info.h"
#include "board/grid/struct_obj_info.h"
#include "board/grid/struct_pos_info.h"

namespace board {

/// A taller board is played through a window of this many rows.
inline constexpr int kWindowRows = 9;

/// The cells, slots and edges of a board, and the window in which it is played. Cells passed in lie on the board,
/// unless a function says otherwise.
class Grid {
public:
    /// Empty cells with the plain fall links, fed along the top row.
    Grid(int width, int height);
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    /// The whole board.
    Area total() const { return _total; }
    /// The cells that take part in play.
    Area window() const { return _window; }
    /// Whether any cell, on the board or not, lies in the window.
    bool isValid(Cell cell) const { return _window.contains(cell); }
    bool isLongScreen() const { return _total.height > kWindowRows; }
    void setTraverseBase(int bottomRow) { _window.bottom = bottomRow; }

    const StructObjInfo& getObjInfo(Cell cell) const { return *_objInfo[indexOf(cell)]; }
    StructObjInfo& getObjInfo(Cell cell) { return *_objInfo[indexOf(cell)]; }
    const StructPosInfo& getPosInfo(Cell cell) const { return _posInfo[indexOf(cell)]; }
    StructPosInfo& getPosInfo(Cell cell) { return _posInfo[indexOf(cell)]; }
    const Overlays& getOverlays(Cell cell) const { return getPosInfo(cell).overlays; }
    Overlays& getOverlays(Cell cell) { return getPosInfo(cell).overlays; }
    const LineInfo& getLineInfo(Edge edge) const { return _edges[indexOf(edge)]; }
    LineInfo& getLineInfo(Edge edge) { return _edges[indexOf(edge)]; }

    bool isStone(Cell cell) const { return getObjInfo(cell).type == Obs::stone; }
    /// The cell holds a piece that may leave it.
    bool isMovableGrid(Cell cell) const { return getPosInfo(cell).movable && getObjInfo(cell).notNULL(); }
    /// Whether the player may drag the piece of any cell. Clouds and pieces in swamps can fall, but not be dragged.
    bool isSwappable(Cell cell) const;
    /// Whether any cell lies in the window and holds a matchable piece of `type`.
    bool validPair(Cell cell, Obs type) const {
        return isValid(cell) && getObjInfo(cell).type == type && getObjInfo(cell).isMatchAble();
    }
    /// A fence stands between two side neighbours.
    bool isPairBlocked(Cell a, Cell b) const { return getLineInfo(Edge::between(a, b)).isLineBlocked(); }

    /// Gives the slot a piece with a new id.
    void place(StructObjInfo& slot, PieceKind kind) { slot.initWithInfo(kind, PieceId{++_lastPieceId}); }
    /// Gives the pieces and overlays ids that `earlier` has never used.
    void renumberAfter(const Grid& earlier);
    /// Moves a cell's piece, overlays and left and bottom edges to another cell, and leaves it bare.
    void moveCell(Cell from, Cell to);
    /// Exchanges the slots of two cells. The pieces' positions are the caller's to set.
    void exChange(Cell a, Cell b);
    /// Exchanges the slots and puts both pieces at rest in their new cells.
    void exChangeAndLand(Cell a, Cell b);
    void setMovable(Cell cell, bool movable);
    /// Makes the cell movable unless its piece, a net, a spider or a swamp holds it.
    void checkMovable(Cell cell);

    /// Every cell that gravity serves, each fall chain from its foot upwards, the lowest level first.
    std::span<const Cell> getBaseArray() const { return _baseArray; }
    /// The foot of every fall chain.
    std::span<const Cell> getFeet() const { return getBaseArray().first(_feet); }
    /// Works out the two lists above from the fall links.
    void initBaseArray();

private:
    int indexOf(Cell cell) const { return cell.x * _total.height + cell.y; }
    int indexOf(Edge edge) const { return (edge.cell.x * (_total.height + 1) + edge.cell.y) * 2 + edge.upright; }

    Area _total;
    Area _window;
    /// Slots never move in memory; `_objInfo` says which one is in which cell.
    std::vector<StructObjInfo> _slots;
    std::vector<StructObjInfo*> _objInfo;
    std::vector<StructPosInfo> _posInfo;
    std::vector<LineInfo> _edges;
    std::vector<Cell> _baseArray;
    std::size_t _feet = 0;
    std::uint32_t _lastPieceId = 0;
    int _lastOverlaysId = 0;
};

}  // namespace board
