/*
 * Turns touches into swaps and booster uses. A drag that reaches an adjoined cell exchanges the
 * two pieces in the grid at once, and a timer lets the animation end before finishSwap looks for
 * matches. An accepted swap waits in _matched until getMatchedResultAndClearState takes it, and a
 * refused one is exchanged back. Touch goes off when pieces set off, and the controller itself
 * turns it on again only after a blocked or refused swap.
 */
#include "board/input/game_controller.h"

#include <utility>

#include "board/board.h"
#include "board/input/boosters.h"
#include "board/matching/matching.h"
#include "board/matching/reshuffle.h"
#include "board/obstacles/swamps.h"

namespace board {
namespace {

using core::ToolType;

bool isPlayersTurn(const Board& board) {
    return board.stateMachine.getPhase() == Phase::playersTurn;
}

/// The piece of `from` on its way to `to`.
PieceMove moveOf(const Grid& grid, Cell from, Cell to) {
    return {grid.getObjInfo(from).id, from, to};
}

/// Resolves the runs of a swap that is no combination.
MatchType getMatchedType(Board& board, Cell moved, Cell other) {
    // A combination goes first; no runs are resolved here when the two pieces combine.
    if (const auto combination = getCombination(board.grid.getObjInfo(moved), board.grid.getObjInfo(other))) {
        return *combination;
    }
    // Both cells are resolved before the results are joined. With the calls inside the ||, a match
    // at the first cell would skip the second.
    const bool movedMatches = singleMatch(board, moved);
    const bool otherMatches = singleMatch(board, other);
    return movedMatches || otherMatches ? MatchType::normalMatch : MatchType::notMatch;
}

void useTool(Board& board, ToolType type) {
    board.moves.useItem();
    board.show.level().toolUsed(type);
}

}  // namespace

bool GameController::onTouchBegan(Point point) {
    if (!isPlayersTurn(_board)) return false;
    _dragStart = decodePos(point);
    setSwampUnmovable(_board.grid);
    return true;
}

bool GameController::onTouchMoved(Point point) {
    // A move to a cell that isn't adjoined fails but leaves the drag alive, so the finger may go
    // on to another cell. A swap or a bounce off a fence ends the drag, as both turn touch off.
    if (!_dragStart || !isPlayersTurn(_board) || !dealTouchMove(*_dragStart, decodePos(point))) return false;
    _board.show.playSound(core::AudioType::move);
    return true;
}

void GameController::onTouchEnded(Point point) {
    // The drag ends here even if no booster is aimed. After a swap it is already gone, so the same
    // touch can't also apply a booster.
    const bool wasLive = std::exchange(_dragStart, std::nullopt).has_value();
    if (!wasLive || _aim == Aim::none || !isPlayersTurn(_board)) return;
    const Cell cell = decodePos(point);
    // A cell that the booster refuses keeps the aim, so the player can try another one.
    if (!_board.grid.isValid(cell) || applyAim(cell)) disableTool();
}

void GameController::onTouchCancelled() {
    _dragStart.reset();
}

bool GameController::drag(Cell from, Cell to) {
    const bool swapped = onTouchBegan(centreOf(from)) && onTouchMoved(centreOf(to));
    // Clears the drag that is left over when the cells didn't swap.
    onTouchCancelled();
    return swapped;
}

bool GameController::dealTouchMove(Cell from, Cell to) {
    Grid& grid = _board.grid;
    if (!grid.isSwappable(from) || !grid.isSwappable(to) || !isAdjoined(from, to)) return false;
    // The pieces only bounce, so the answer is false and onTouchMoved plays no move sound.
    if (grid.isPairBlocked(from, to)) {
        bounceOffFence(from, to);
        return false;
    }
    // Both moves are built before the exchange, because moveOf reads each id from the cell where
    // the piece still stands.
    const PieceMove dragged = moveOf(grid, from, to);
    const PieceMove other = moveOf(grid, to, from);
    grid.exChangeAndLand(from, to);
    setTouchEnabled(false);
    _board.show.pieces().swapped(dragged, other);
    _board.timers.after(timing::kSwap, [this, from, to] { finishSwap(from, to); });
    return true;
}

void GameController::bounceOffFence(Cell from, Cell to) {
    setTouchEnabled(false);
    _board.show.pieces().swapBlocked(moveOf(_board.grid, from, to), moveOf(_board.grid, to, from));
    _board.timers.after(timing::kBlockedSwap, [this] { setTouchEnabled(true); });
}

void GameController::finishSwap(Cell from, Cell to) {
    // Even a swap that goes back arms the obstacles.
    _board.factors.resetModeState();
    // A swap ends an aim without spending the booster, whether or not it matches.
    disableTool();
    // The pieces have changed places, so the dragged one now stands in `to` and is passed first.
    const MatchType type = getMatchedType(_board, to, from);
    if (type == MatchType::notMatch) return swapBack(from, to);

    _matched = Swap{type, to, from};
    _board.moves.spendOnSwap();
    _board.fallPropData.incCarrotRound();
    _board.hint.stopRemind();
}

void GameController::swapBack(Cell from, Cell to) {
    // The dragged piece goes back from `to`, and again the ids are read before the exchange. No
    // move has been spent on the swap.
    const PieceMove dragged = moveOf(_board.grid, to, from);
    const PieceMove other = moveOf(_board.grid, from, to);
    _board.grid.exChangeAndLand(from, to);
    _board.show.pieces().swappedBack(dragged, other);
    _board.timers.after(timing::kSwapBack, [this] { setTouchEnabled(true); });
}

std::optional<Swap> GameController::getMatchedResultAndClearState() {
    return std::exchange(_matched, std::nullopt);
}

void GameController::setTouchEnabled(bool enabled) {
    // The end of a touch may never arrive while touch is off, so its drag ends here.
    if (!enabled) _dragStart.reset();
    // The listener hears of real changes only, and of none on a tutorial board.
    if (std::exchange(_touchEnabled, enabled) != enabled && !_board.isGuide) _board.show.level().touchChanged(enabled);
}

void GameController::tapTool(ToolType type, int uses) {
    const bool isOnBar = type == ToolType::rearrange || type == ToolType::arrowsetting || type == ToolType::forceremove;
    if (!isOnBar || !isPlayersTurn(_board)) return;
    setSwampUnmovable(_board.grid);
    if (uses <= 0) {
        disableTool();
        _board.show.level().toolBuyDue(type);
    } else if (type == ToolType::rearrange) {
        // A reshuffle needs no cell, so it is spent at once. The other two only take aim here and
        // are spent in applyAim.
        disableTool();
        useTool(_board, type);
        reArrangeWithAnimation(_board, ReArrangeKind::ShowRequeue);
    } else {
        toggleAim(type == ToolType::forceremove ? Aim::forceremove : Aim::arrowsetting);
    }
}

void GameController::tapRagingOx() {
    if (isPlayersTurn(_board) && _board.ragingOxData.checkRagingOx()) toggleAim(Aim::ragingox);
}

bool GameController::tapBottle() {
    if (!isPlayersTurn(_board)) return false;
    // Comes before the check of the bottle, so a tap on one that isn't full ends the aim too.
    disableTool();
    if (!_board.fishBottle.isFull()) return false;
    _board.fishBottle.pour();
    return true;
}

void GameController::disableTool() {
    setAim(Aim::none);
}

void GameController::toggleAim(Aim aim) {
    // Must be read before disableTool clears the aim. A second tap on the same booster thus ends
    // its aim, while a tap on another one switches to that.
    const bool wasAimed = _aim == aim;
    disableTool();
    if (!wasAimed) setAim(aim);
}

void GameController::setAim(Aim aim) {
    if (std::exchange(_aim, aim) != aim) _board.show.hud().aimChanged(aim);
}

/// False if the booster refuses this cell.
bool GameController::applyAim(Cell cell) {
    // The ox returns before useTool, so it isn't counted as a used tool.
    if (_aim == Aim::ragingox) return _board.ragingOxData.fireAt(cell);
    const bool isShovel = _aim == Aim::forceremove;
    // A refused cell returns before anything is spent.
    if (!(isShovel ? forceRemove(_board, cell) : makeSpecial(_board, cell))) return false;
    useTool(_board, isShovel ? ToolType::forceremove : ToolType::arrowsetting);
    return true;
}

}  // namespace board
