#include "board/obstacles/scroll.h"

#include <cmath>

#include "board/board.h"
#include "board/clearing/piece_changes.h"
#include "board/matching/matching.h"

namespace board {
namespace {

/// The window moves when no target is left above its lowest rows, and puts the highest one this far from its bottom.
constexpr int kLowRows = 3;
constexpr int kRowsUnderTarget = 5;

bool canSteer(Obs type) {
    return type == Obs::cabbage || type == Obs::hamster || type == Obs::bubble || type == Obs::fish;
}

/// The points that a scroll has covered after `seconds`.
double getDeltaY(double seconds) {
    return 10 * seconds + 50 * seconds * seconds;
}

double positionOf(int row) {
    return centreOf({0, row}).y;
}

bool windowHolds(const Grid& grid, std::optional<Block> Overlays::*block) {
    return grid.window().find([&](Cell cell) { return (grid.getOverlays(cell).*block).has_value(); }).has_value();
}

/// A window that starts at `row` would show only the upper half of an octopus.
bool cutsOctopus(const Grid& grid, int row) {
    const auto isUpperHalf = [&](Cell cell) {
        const std::optional<Block>& octopus = grid.getOverlays(cell).octopus;
        return octopus && octopus->anchor.y < row;
    };
    return row >= 0 && Area{0, row, grid.total().width, 1}.find(isUpperHalf);
}

}  // namespace

Scroll::Scroll(Board& board)
    : _board(board), _isViewAll(board.mode == LevelMode::fish), _position(positionOf(board.grid.window().bottom)) {
    for (const Target& target : board.config.target) {
        if (canSteer(target.type)) _targetScreenType = target.type;
    }
}

void Scroll::checkMoveNext() {
    if (!_isViewAll) return start(0);
    if (const std::optional<int> row = locateTraverseBase()) return start(*row);
    _board.factors.setModeState(Factor::movescreen, ModeState::done);
}

/// The row that the window's bottom should move to, if it should move.
std::optional<int> Scroll::locateTraverseBase() const {
    const Grid& grid = _board.grid;
    const int base = grid.window().bottom;
    if (_board.mode == LevelMode::fish) {
        return windowHolds(grid, &Overlays::pool) ? std::nullopt : std::optional(base - kPageStride);
    }
    const int highest = getMaxMoveScreenResult();
    if (base == 0 || highest >= base + kLowRows || windowHolds(grid, &Overlays::octopus)) return std::nullopt;
    const int row = highest - kRowsUnderTarget;
    return std::max(0, cutsOctopus(grid, row) ? row - 1 : row);
}

/// The highest row in or under the window that holds the steering target; -1 if there is none.
int Scroll::getMaxMoveScreenResult() const {
    const Grid& grid = _board.grid;
    int highest = -1;
    for (const Cell cell : Area{0, 0, grid.total().width, grid.window().top() + 1}) {
        const bool hasBubble = _targetScreenType == Obs::bubble && grid.getOverlays(cell).bubble > 0;
        if (hasBubble || grid.getObjInfo(cell).type == _targetScreenType) highest = std::max(highest, cell.y);
    }
    return highest;
}

void Scroll::start(int row) {
    _board.hint.stopRemind();
    _destination = positionOf(row);
    _dt = 0;
    _board.show.cells().scrollStarted();
}

void Scroll::checkPositionMatch() {
    if (!_destination) return;
    const double step = getDeltaY(_dt + timing::kTick) - getDeltaY(_dt);
    _dt += timing::kTick;
    const bool arrives = std::abs(*_destination - _position) <= step;
    _position = arrives ? *_destination : _position + std::copysign(step, *_destination - _position);
    _board.grid.setTraverseBase(static_cast<int>(std::ceil(_position / kCellSize)));
    if (arrives) arrive();
}

void Scroll::jumpTo(int row) {
    _position = positionOf(row);
    _board.grid.setTraverseBase(row);
}

void Scroll::arrive() {
    if (!_isViewAll) {
        // The sweep turns back at the speed that it has reached.
        _isViewAll = true;
        _destination = positionOf(_board.grid.total().height - kWindowRows);
        return;
    }
    _destination.reset();
    if (_board.mode == LevelMode::fish) _board.dungeonData.resetFullScreen();
    checkMoveScreenMatch();
    resetLongScreenInfo();
    _board.show.cells().scrollEnded();
}

/// The rows that have come into view may hold runs. The window is checked again when those have cascaded.
void Scroll::checkMoveScreenMatch() {
    const bool matched = matchWindow(_board);
    _board.stateConfig.setFillDelay(matched ? timing::fill::kAfterMatch : timing::fill::kAtOnce);
    _board.factors.setModeState(Factor::movescreen, matched ? ModeState::doing : ModeState::done);
    if (matched) _board.factors.resetMultipleMode();
}

/// Seals the rows above the window, and feeds the board along the window's top row.
void Scroll::resetLongScreenInfo() {
    Grid& grid = _board.grid;
    for (const Cell cell : grid.total()) {
        if (cell.y < grid.window().top()) continue;
        grid.getPosInfo(cell).isTop = grid.isValid(cell);
        if (grid.isValid(cell) || grid.isStone(cell)) continue;
        StructObjInfo& slot = grid.getObjInfo(cell);
        slot.land();
        changeTo(_board, slot, PieceKind::plain(Obs::stone), Arrival::replaced);
        grid.setMovable(cell, false);
    }
}

}  // namespace board
