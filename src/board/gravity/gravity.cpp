#include "board/gravity/gravity.h"

#include "board/board.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"

namespace board {
namespace {

constexpr Point kOneCellUp{0, kCellSize};

bool awaitsPiece(const StructObjInfo& slot) {
    return slot.isNULL() && slot.fillAble;
}

/// The edge that a piece crosses when it slides from the upper diagonal `source` into `cell`.
Edge sideTowards(Cell source, Cell cell) {
    return source.x < cell.x ? Edge::leftOf(cell) : Edge::rightOf(cell);
}

bool isSlideOpen(const Grid& grid, Cell source, Cell cell) {
    return grid.total().contains(source) && !grid.getLineInfo(Edge::under(source)).isTempBlocked() &&
           !grid.getLineInfo(sideTowards(source, cell)).isTempBlocked();
}

/// A new piece keeps pace with one that is falling away under its spawn cell.
void follow(StructObjInfo& spawned, const StructObjInfo& leader) {
    const bool isDirectlyBelow = leader.cell == spawned.cell + Direction::DOWN;
    if (!leader.motion || !(isDirectlyBelow || leader.clone)) return;
    spawned.motion = Motion{Motion::Kind::fall, leader.motion->dt, leader.motion->dy};
    spawned.position.y = (isDirectlyBelow ? leader.position : *leader.clone).y + kCellSize;
}

}  // namespace

void Gravity::dealFallDownAndFill() {
    Grid& grid = _board.grid;
    bool hasGaps = false;
    for (const Cell cell : grid.total()) {
        StructObjInfo& slot = grid.getObjInfo(cell);
        if (slot.motion && grid.isValid(cell)) slot.toFall();
        hasGaps |= slot.isNULL();
    }
    if (hasGaps) fillGaps();

    bool isFlowing = false;
    for (const Cell cell : grid.total()) {
        StructObjInfo& slot = grid.getObjInfo(cell);
        if (slot.motion) checkPlayJump(slot);
        isFlowing |= slot.motion && grid.isValid(cell);
        if (slot.type == Obs::carrot) checkCarrotState(slot);
    }
    if (hasGaps && !isFlowing) giveUpOnGaps();
}

bool Gravity::checkFall() const {
    return _board.grid.window().find([this](Cell cell) { return canFallInto(cell) || canSpawnAt(cell); }).has_value();
}

bool Gravity::canFallInto(Cell cell) const {
    const Grid& grid = _board.grid;
    if (!awaitsPiece(grid.getObjInfo(cell))) return false;
    const std::optional<Cell> up = grid.getPosInfo(cell).up;
    return up && grid.isMovableGrid(*up) && grid.getObjInfo(*up).fillDone &&
           !grid.getLineInfo(Edge::under(*up)).isBlocked();
}

bool Gravity::canSpawnAt(Cell cell) const {
    return awaitsPiece(_board.grid.getObjInfo(cell)) && _board.grid.getPosInfo(cell).isTop;
}

/// Every walk goes from the bottom up, so a whole column starts to fall in one step.
void Gravity::fillGaps() {
    Grid& grid = _board.grid;
    for (const Cell cell : grid.getBaseArray()) {
        if (canFallInto(cell)) normalFill(cell);
    }
    for (const Cell cell : grid.getBaseArray()) {
        if (canSpawnAt(cell)) TopFill(cell);
    }
    fillEmpty();
    if (_gaps.empty()) return;
    for (const Cell cell : grid.getBaseArray()) {
        if (awaitsPiece(grid.getObjInfo(cell))) singleTiltFill(cell);
    }
    for (const Cell gap : _gaps) grid.getLineInfo(Edge::under(gap)).tempBlock = false;
}

void Gravity::normalFill(Cell cell) {
    Grid& grid = _board.grid;
    const Cell up = *grid.getPosInfo(cell).up;
    grid.exChange(cell, up);
    StructObjInfo& slot = grid.getObjInfo(cell);
    slot.setNext(Motion::Kind::fall, centreOf(up));
    if (up != cell + Direction::UP) {
        slot.clone = slot.position;
        slot.position = centreOf(cell) + kOneCellUp + Point{0, slot.position.y - centreOf(up).y};
    }
}

void Gravity::TopFill(Cell cell) {
    Grid& grid = _board.grid;
    StructObjInfo& slot = grid.getObjInfo(cell);
    slot.resetInfo();
    grid.place(slot, _board.fallPropData.getLastConfigTopInfo(cell.y == grid.window().top(), cell.x));
    slot.setNext(Motion::Kind::fall, centreOf(cell) + kOneCellUp);
    if (const std::optional<Cell> down = grid.getPosInfo(cell).down) follow(slot, grid.getObjInfo(*down));
    _board.show.pieces().pieceAdded(slot, Arrival::spawned);
}

/// Every way into this empty cell is shut.
bool Gravity::checkEmptyFill(Cell cell) const {
    const Grid& grid = _board.grid;
    const StructPosInfo& place = grid.getPosInfo(cell);
    if (place.isTop || (place.up && !grid.getLineInfo(Edge::under(*place.up)).isTempBlocked())) return false;
    return !isSlideOpen(grid, cell + Direction::UPLEFT, cell) && !isSlideOpen(grid, cell + Direction::UPRIGHT, cell);
}

/// The hole pass: a gap that nothing can reach stops holding up the board, and shuts the way to the cells below it.
void Gravity::fillEmpty() {
    Grid& grid = _board.grid;
    _gaps.clear();
    grid.total().forEachFromTop([&](Cell cell) {
        if (grid.getObjInfo(cell).isNULL()) _gaps.push_back(cell);
    });
    // A portal may lead upwards, against the walk.
    constexpr int kWalks = 2;
    for (int walk = 0; walk < kWalks; ++walk) {
        for (const Cell gap : _gaps) {
            if (!checkEmptyFill(gap)) continue;
            grid.getObjInfo(gap).fillDone = true;
            grid.getLineInfo(Edge::under(gap)).tempBlock = true;
        }
    }
}

void Gravity::singleTiltFill(Cell cell) {
    if (!_board.grid.getLineInfo(Edge::over(cell)).isTempBlocked()) return;
    bool& preferRight = _board.grid.getPosInfo(cell).prefer;
    const Cell first = cell + (preferRight ? Direction::UPRIGHT : Direction::UPLEFT);
    const Cell second = cell + (preferRight ? Direction::UPLEFT : Direction::UPRIGHT);
    if (sideUpTiltFall(first, cell) || sideUpTiltFall(second, cell)) preferRight = !preferRight;
}

bool Gravity::sideUpTiltFall(Cell source, Cell cell) {
    Grid& grid = _board.grid;
    if (!isSlideOpen(grid, source, cell) || !grid.isMovableGrid(source)) return false;
    StructObjInfo& slot = grid.getObjInfo(source);
    if (!slot.fillDone || slot.toSetOff) return false;
    grid.exChange(source, cell);
    slot.setNext(source.x < cell.x ? Motion::Kind::slideRight : Motion::Kind::slideLeft, centreOf(source));
    return true;
}

/// A piece that has arrived and was not sent on comes to rest.
void Gravity::checkPlayJump(StructObjInfo& slot) {
    if (!slot.fillDone) return;
    slot.land();
    slot.markPlayJump = _board.grid.isValid(slot.cell);
}

void Gravity::checkCarrotState(StructObjInfo& slot) {
    if (!slot.fillDone || !_board.grid.isValid(slot.cell) || !_board.grid.getPosInfo(slot.cell).isBox) return;
    pushScoreInfo(_board, slot.cell, slot.scoreInc, Obs::carrot);
    pushTargetToDec(_board, Obs::carrot, centreOf(slot.cell));
    vacate(_board, slot, Departure::exited);
}

/// The hole pass takes some gaps for reachable that are not, such as the exit of a portal whose entry is blocked.
/// When nothing moves although it could, those stop holding up the board too.
void Gravity::giveUpOnGaps() {
    for (const Cell gap : _gaps) {
        if (StructObjInfo& slot = _board.grid.getObjInfo(gap); awaitsPiece(slot)) slot.fillDone = true;
    }
}

}  // namespace board
