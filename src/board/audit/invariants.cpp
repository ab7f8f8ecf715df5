/*
 * Looks for states that a board must not be in, and reports the first one found.
 * findBrokenInvariant() begins with the rules that hold at any time, over the whole grid, and goes
 * on to those that hold only on the player's turn: first the machinery of the board, then each
 * cell of the window. The check functions return fixed texts, and checkCells() adds the place.
 */
#include <fmt/core.h>

#include "board/audit/audit.h"
#include "board/board.h"
#include "board/matching/move_search.h"

namespace board {
namespace {

/// A breach, or null.
using Breach = const char*;

Breach checkAlways(const Grid& grid, Cell cell) {
    const StructObjInfo& slot = grid.getObjInfo(cell);
    const StructPosInfo& place = grid.getPosInfo(cell);
    const Overlays& overlays = place.overlays;
    if (slot.cell != cell) return "the slot names another cell";
    // This works both ways: an empty slot must have the type randomtype, and a slot of that type
    // must be empty.
    if (slot.isNULL() != (slot.type == Obs::randomtype)) return "only an empty slot may have no kind";
    // A hat may stand at zero, because eliminate() leaves it in its slot until the timer changes
    // it into another piece.
    if (slot.notNULL() && slot.count < (slot.isHat() ? 0 : 1)) return "a piece has no hits left";
    if (slot.isSpecial() && !core::isAnimalOrSpecial(slot.type)) return "an obstacle is a special";
    if (slot.notNULL() && !slot.fillDone && !slot.motion) return "a piece has neither landed nor a way to go";
    // Equal values are the breach, since matchBlock on the lower edge is kept as the opposite of
    // movable.
    if (place.movable == grid.getLineInfo(Edge::under(cell)).matchBlock)
        return "the edge below disagrees with its cell";
    if (place.movable && (isUnMovableObject(slot.type) || overlays.isLocked())) return "a held piece can fall";
    // The reverse of the check above, with a swamp as one more excuse: a cell whose only hold is a
    // swamp passes whether it is movable or not.
    if (!place.movable && !isUnMovableObject(slot.type) && !overlays.isLocked() && !overlays.hasSwamp()) {
        return "nothing holds an immovable cell";
    }
    if (overlays.bubble < 0 || overlays.spidernetwhite > kWebWithSpider) return "an overlay's count is out of range";
    if (slot.type == Obs::square && !overlays.octopus) return "a square has no octopus";
    if (slot.type == Obs::pool && !overlays.pool) return "a pool piece has no pool";
    return nullptr;
}

Breach checkAtRest(const Grid& grid, Cell cell) {
    const StructObjInfo& slot = grid.getObjInfo(cell);
    // These marks belong to a hit or an effect under way, so none may be left when the player is
    // to move.
    if (slot.toSetOff || slot.superMark || slot.superEffectRunned) return "a slot is still marked";
    // A still board may have gaps, but each must have finished its fill and be open to a new
    // piece.
    if (slot.isNULL()) return slot.fillDone && slot.fillAble ? nullptr : "a gap is not at rest";
    if (!slot.isMatchAble() || slot.position != centreOf(cell)) return "a piece is not at rest";
    if (slot.isHittable() && !slot.removable) return "a colour bomb has not let go";
    return nullptr;
}

Breach checkTurn(const Board& board) {
    if (!board.stateConfig.isFillIdle() || board.pipeline.isBusy() || board.colourBombs.isBusy()) {
        return "it is the player's turn on a busy board";
    }
    // A piece that could still fall would move after the player has been given the turn.
    if (board.gravity.checkFall()) return "it is the player's turn though a piece could fall";
    if (board.scroll.isRunning()) return "it is the player's turn during a scroll";
    if (board.moves.isSpent()) return "it is the player's turn without moves";
    // deathCheck() returns false for a dead board, whatever its name suggests.
    if (!deathCheck(board.grid)) return "it is the player's turn on a dead board";
    return nullptr;
}

// Stops at the first cell that fails: a breach in column 3, row 5 ends in "at 3,5".
std::optional<std::string> checkCells(const Grid& grid, Area area, Breach (*check)(const Grid&, Cell)) {
    for (const Cell cell : area) {
        if (const Breach breach = check(grid, cell)) return fmt::format("{} at {},{}", breach, cell.x, cell.y);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findBrokenInvariant(const Board& board) {
    const Grid& grid = board.grid;
    if (grid.window().bottom < 0 || grid.window().top() > grid.total().top()) return "the window has left the board";
    if (board.moves.getMoveCount() < 0) return "the move count is negative";
    if (auto breach = checkCells(grid, grid.total(), checkAlways)) return breach;

    // In other phases pieces may rightly be falling, marked or held, so only the rules above
    // apply; a guide board is let off in every phase.
    if (board.isGuide || board.stateMachine.getPhase() != Phase::playersTurn) return std::nullopt;
    if (const Breach breach = checkTurn(board)) return breach;
    // Only the window has to be at rest; cells outside it have passed checkAlways() and no more.
    return checkCells(grid, grid.window(), checkAtRest);
}

}  // namespace board
