/*
 * Sets up the board's cells and moves pieces between them. Slots stay put in memory and are
 * reached through a table of pointers, so an exchange swaps two pointers, while moveCell copies
 * the piece and carries overlays and edges along. The fall links must be final before
 * initBaseArray turns them into the lists that gravity walks.
 */
#include "board/grid/grid.h"

#include <utility>

namespace board {

Grid::Grid(int width, int height)
    : _total{0, 0, width, height},
      _window{0, std::max(0, height - kWindowRows), width, std::min(height, kWindowRows)},
      _slots(width * height),
      _posInfo(width * height),
      _edges((width + 1) * (height + 1) * 2) {
    // Area walks up each column in turn, the order that indexOf counts in, so each push_back lands
    // at its own cell's index.
    for (const Cell cell : _total) {
        StructObjInfo& slot = _slots[indexOf(cell)];
        slot.cell = cell;
        slot.land();
        _objInfo.push_back(&slot);

        StructPosInfo& place = getPosInfo(cell);
        place.isTop = cell.y == _total.top();
        if (!place.isTop) place.up = cell + Direction::UP;
        if (cell.y > 0) place.down = cell + Direction::DOWN;
        place.overlays.id = ++_lastOverlaysId;
    }
}

bool Grid::isSwappable(Cell cell) const {
    // The window test comes first because the lookups after it index without a bounds check.
    return isValid(cell) && isMovableGrid(cell) && getObjInfo(cell).type != Obs::changeBall &&
           !getOverlays(cell).hasSwamp();
}

void Grid::renumberAfter(const Grid& earlier) {
    _lastPieceId = earlier._lastPieceId;
    _lastOverlaysId = earlier._lastOverlaysId;
    for (const Cell cell : _total) {
        if (Piece& piece = getObjInfo(cell); piece.notNULL()) piece.id = PieceId{++_lastPieceId};
        getOverlays(cell).id = ++_lastOverlaysId;
    }
}

void Grid::moveCell(Cell from, Cell to) {
    StructObjInfo& source = getObjInfo(from);
    StructObjInfo& slot = getObjInfo(to);
    // The two cells must differ: a piece moved onto itself would be wiped here.
    slot.resetInfo();
    static_cast<Piece&>(slot) = source;
    slot.cell = to;
    slot.removable = source.removable;
    slot.scoreInc = source.scoreInc;
    slot.fillAble = true;
    slot.land();
    source.resetInfo();
    source.fillAble = false;
    source.land();

    Overlays& overlays = getOverlays(to) = std::exchange(getOverlays(from), {.id = ++_lastOverlaysId});
    for (std::optional<Block>* block : {&overlays.pool, &overlays.octopus}) {
        // Each cell of a block shifts its own copy, so all four must move by the same offset.
        // Anchor (2, 5), moved up three rows, becomes (2, 8).
        if (*block) (*block)->anchor = (*block)->anchor + (to - from);
    }
    getPosInfo(to).movable = std::exchange(getPosInfo(from).movable, true);
    getLineInfo(Edge::leftOf(to)) = std::exchange(getLineInfo(Edge::leftOf(from)), {});
    getLineInfo(Edge::under(to)) = std::exchange(getLineInfo(Edge::under(from)), {});
}

void Grid::exChange(Cell a, Cell b) {
    // Only slots change places. Overlays, edges and the movable flag stay with their cells.
    std::swap(_objInfo[indexOf(a)], _objInfo[indexOf(b)]);
    getObjInfo(a).cell = a;
    getObjInfo(b).cell = b;
}

void Grid::exChangeAndLand(Cell a, Cell b) {
    exChange(a, b);
    getObjInfo(a).land();
    getObjInfo(b).land();
}

void Grid::setMovable(Cell cell, bool movable) {
    getPosInfo(cell).movable = movable;
    // The edge repeats the flag, so a change that bypasses this function would leave the two
    // disagreeing.
    getLineInfo(Edge::under(cell)).matchBlock = !movable;
}

void Grid::checkMovable(Cell cell) {
    const Overlays& overlays = getOverlays(cell);
    setMovable(cell, !isUnMovableObject(getObjInfo(cell).type) && !overlays.isLocked() && !overlays.hasSwamp());
}

void Grid::initBaseArray() {
    _baseArray.clear();
    for (const Cell cell : _total) {
        if (!getPosInfo(cell).down && !isStone(cell)) _baseArray.push_back(cell);
    }
    _feet = _baseArray.size();

    // A portal's entry may feed both its exit and the cell below it, and is listed once all the same.
    std::vector<bool> listed(_slots.size());
    // The list grows while it is walked, hence the index instead of an iterator. Two plain columns
    // give both feet, then both cells of the next row, and so on.
    for (std::size_t i = 0; i < _baseArray.size(); ++i) {
        const std::optional<Cell> up = getPosInfo(_baseArray[i]).up;
        if (!up || listed[indexOf(*up)]) continue;
        listed[indexOf(*up)] = true;
        _baseArray.push_back(*up);
    }
}

}  // namespace board
