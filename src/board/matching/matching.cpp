/*
 * Finds runs of matching pieces and starts their clearing. The search of the whole window and the
 * check of each step both go through singleMatch, which hands a found run to dealMatched to cut
 * fences, leave a special, queue the hits and score. Part of that work is deferred to the next
 * update through the board's pipeline. The step check first updates every slot of the window, then
 * matches those that ask for it, and reports whether the board has come to rest.
 */
#include "board/matching/matching.h"

#include <utility>

#include "board/board.h"
#include "board/clearing/neighbour_damage.h"
#include "board/clearing/overlay_damage.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"

namespace board {
namespace {

/// The smallest area that holds the run.
Area boundsOf(const Run& run) {
    const auto [left, right] = std::ranges::minmax(run.cells(), {}, &Cell::x);
    const auto [bottom, top] = std::ranges::minmax(run.cells(), {}, &Cell::y);
    return {left.x, bottom.y, right.x - left.x + 1, top.y - bottom.y + 1};
}

/// The cell on which the run leaves its special.
std::optional<Cell> getSpecialInArray(const Grid& grid, const Run& run, Area bounds) {
    if (run.arrowType == ArrowType::none) return std::nullopt;
    const auto isPlain = [&](Cell cell) { return grid.getObjInfo(cell).isNormal() && !grid.getObjInfo(cell).isHat(); };
    const std::span<const Cell> cells = run.cells();
    if (isPlain(run.origin)) {
        const bool isStraight = bounds.width == 1 || bounds.height == 1;
        // A straight run whose origin is its last cell leaves the special on its first cell
        // instead; a bent run keeps it at the origin.
        return isStraight && run.origin == cells.back() ? cells.front() : run.origin;
    }
    const auto plain = std::ranges::find_if(cells, isPlain);
    return plain == cells.end() ? std::nullopt : std::optional(*plain);
}

/// At the next step each cell hits the fences on its sides, so one between two cells of the run takes two hits.
void cutFences(Board& board, const Run& run) {
    for (const Cell cell : run.cells()) {
        for (const Edge edge : {Edge::leftOf(cell), Edge::under(cell), Edge::over(cell), Edge::rightOf(cell)}) {
            if (!board.grid.isValid(edge.cell) || !board.grid.getLineInfo(edge).isLineBlocked()) continue;
            board.pipeline.deferToNextUpdate([&board, edge] { cutLine(board, edge); });
        }
    }
}

/// The animal counts as collected, and its grace time saves it from the run's hit.
void makeSpecial(Board& board, const Run& run, StructObjInfo& slot) {
    // The kind and the extra type are copied now, before setArrowType changes the slot. Position
    // and delay are read when the task runs, after dealMatched has set the delay.
    board.pipeline.deferToNextUpdate([&board, &slot, type = run.type, extraType = slot.extraType] {
        pushTargetToDec(board, type, slot.position, slot.delay);
        dealExtraType(board, extraType, slot);
    });
    setArrowType(board, slot, run.arrowType, Fanfare::sound);
    slot.justMatch = timing::kNewPieceGrace;
    unLock(board, slot.cell);
    DecBubble(board, slot, run.type);
}

void dealMatched(Board& board, const Run& run) {
    const Area bounds = boundsOf(run);
    cutFences(board, run);
    if (const auto cell = getSpecialInArray(board.grid, run, bounds))
        makeSpecial(board, run, board.grid.getObjInfo(*cell));

    // One set gathers for the whole run, and its hits go out after the last cell.
    OctopusSet octopuses;
    for (const Cell cell : run.cells()) {
        StructObjInfo& slot = board.grid.getObjInfo(cell);
        roundCheckAll(board, cell, run.type, octopuses);
        board.pipeline.markAndQueueHit(slot);
        slot.delay = timing::kRunStagger * getAbsoluteDist(cell, {bounds.left, bounds.bottom});
        slot.markPlayJump = false;
    }
    octopuses.hitAll(board);
    pushScoreInfo(board, run.cells().front(), board.stateConfig.dealAndGetMatchScore(run.arrowType, run.size),
                  run.type);
}

/// Counts the slot's grace time down and notes whether it may have joined a run. True if it is at rest.
bool updateSlot(StructObjInfo& slot, std::int64_t now) {
    // Below 0 means no grace. The step that takes it below 0 asks for a match but still returns
    // false, so the slot counts as at rest one step later at the earliest.
    const bool isInGrace = slot.justMatch >= 0;
    if (isInGrace) slot.justMatch -= timing::kTick;
    if ((isInGrace && slot.justMatch < 0) || slot.markPlayJump) slot.needMatch = true;
    const bool isVanishing = slot.isNULL() && !slot.fillAble;
    return !isInGrace && !isVanishing && !slot.markPlayJump && slot.busyUntil <= now;
}

}  // namespace

bool singleMatch(Board& board, Cell cell) {
    const std::optional<Run> run = findRun(board.grid, cell);
    if (run) dealMatched(board, *run);
    return run.has_value();
}

bool matchWindow(Board& board) {
    bool matched = false;
    // `|=` does not stop at the first match, so the rest of the window is still searched.
    for (const Cell cell : board.grid.window()) matched |= singleMatch(board, cell);
    return matched;
}

bool checkAllFillDoneAndSecondMatch(Board& board) {
    Grid& grid = board.grid;
    bool settled = true;
    // A pass of its own, so that every slot's grace is counted down before the first run is
    // sought; `&=` goes on past a slot that is not at rest.
    for (const Cell cell : grid.window()) settled &= updateSlot(grid.getObjInfo(cell), board.timers.now());
    for (const Cell cell : grid.window()) {
        StructObjInfo& slot = grid.getObjInfo(cell);
        if (std::exchange(slot.needMatch, false)) singleMatch(board, cell);
        if (slot.toSetOff || !slot.fillDone) settled = false;
        // dealMatched clears this flag, so a piece matched just above does not bounce. The
        // exchange drops the flag even when fillDone is false.
        if (std::exchange(slot.markPlayJump, false) && slot.fillDone) board.show.pieces().pieceLanded(slot);
    }
    return settled && !board.pipeline.isBusy() && !board.colourBombs.isBusy();
}

}  // namespace board
