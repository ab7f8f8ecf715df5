/*
 * Carries out the obstacles that take their turn alone, each started by the GameFactorModel with
 * its kind already in `wait`. Some change the board at once, others show a movement first and act
 * when a timer fires. A turn ends by setting the kind to `done`, or back to `doing` when there may
 * be more for it to do. The belts and the cat stones also look for new runs in the window.
 */
#include "board/obstacles/moving_obstacles.h"

#include "board/board.h"
#include "board/clearing/piece_changes.h"
#include "board/matching/matching.h"
#include "board/specials/blasts.h"

namespace board {
namespace {

constexpr std::size_t kCatsPerStone = 4;

std::vector<StructObjInfo*> findHamsters(Board& board) {
    return board.slotsWhere([](const Piece& piece) { return piece.type == Obs::hamster; });
}

void dealOutHamsters(Board& board) {
    const auto hamsters = findHamsters(board);
    std::vector<Cell> holes;
    for (const StructObjInfo* hamster : hamsters) holes.push_back(hamster->cell);
    board.random.shuffle(holes);
    // Each hole is taken once, so a later swap can't move a hamster that was already dealt. With
    // hamsters A, B and C in cells 1, 2 and 3 and the holes drawn as 2, 3, 1, A ends in 2, B in 3
    // and C in 1.
    for (std::size_t i = 0; i < hamsters.size(); ++i) board.grid.exChangeAndLand(hamsters[i]->cell, holes[i]);
    for (const StructObjInfo* hamster : hamsters) board.show.pieces().hamsterShows(*hamster);
}

// The belt itself stays with its cell; piece, overlays and movability travel together, so that a
// blocked piece stays blocked where it arrives.
void exchangeInfo(Grid& grid, Cell a, Cell b) {
    const bool wasMovable = grid.getPosInfo(a).movable;
    grid.setMovable(a, grid.getPosInfo(b).movable);
    grid.setMovable(b, wasMovable);
    std::swap(grid.getOverlays(a), grid.getOverlays(b));
    grid.exChangeAndLand(a, b);
}

/// Exchanging the start with each cell of the loop in turn moves everything one cell on.
void turnBelt(Grid& grid, Cell start, std::vector<BeltMove>& moves) {
    for (Cell cell = start;;) {
        const Cell next = grid.getPosInfo(cell).belt->next;
        // At this moment `start` holds the piece that came from `cell`. On a loop A, B, C the
        // first swap brings B's piece to A, and the second sends it on to C and leaves C's piece
        // on A, its goal.
        moves.push_back({cell, next, grid.getObjInfo(start).id});
        // The belt has to be a closed loop through `start`, or this would not end.
        if (next == start) return;
        exchangeInfo(grid, start, next);
        cell = next;
    }
}

void checkMatchAfterMoveStreak(Board& board) {
    board.stateConfig.setFillDelay(matchWindow(board) ? timing::fill::kAfterObstacleMatch : timing::fill::kAtOnce);
    board.factors.setModeState(Factor::streak, ModeState::done);
}

void removeOctopus(Board& board, Cell anchor) {
    for (const Cell part : kBlockCells) {
        vacate(board, board.grid.getObjInfo(anchor + part), Departure::vanished);
        board.grid.getOverlays(anchor + part).octopus.reset();
        board.grid.checkMovable(anchor + part);
    }
    // Puts the octopus kind back to `doing`: with two beaten ones the next check sends off the
    // second, and the one after that finds none and ends the turn.
    board.factors.resetMultipleMode();
    board.show.cells().octopusRemoved(anchor);
}

/// The ordinary animals in random order, the cats last.
std::vector<StructObjInfo*> findCatTargets(Board& board) {
    auto targets = board.slotsWhere([](const Piece& piece) { return piece.isNormal(); });
    board.random.shuffle(targets);
    // Cats are hit only when other animals run out: eight throws at six others and three cats use
    // two of the cats.
    std::ranges::stable_partition(targets, [](const Piece* piece) { return piece->type != Obs::cat; });
    return targets;
}

void throwCat(Board& board, Cell stone, StructObjInfo& slot) {
    board.show.effects().catThrown(stone, slot.cell);
    board.timers.after(timing::kCatThrow, [&board, piece = PieceRef(slot)] {
        if (StructObjInfo* target = piece.get())
            changeTo(board, *target, PieceKind::plain(Obs::cat), Arrival::replaced);
    });
}

/// The cats' runs settle like those of a move, and may charge the stones again.
void reCheckCatStone(Board& board) {
    board.factors.setModeState(Factor::catstone, ModeState::doing);
    // Without a run the kind still stays `doing`, and the next check ends it unless a stone is
    // charged.
    if (!matchWindow(board)) return;
    board.stateConfig.setFillDelay(timing::fill::kAfterObstacleMatch);
    StateMachine& machine = board.stateMachine;
    if (machine.getGameState() != GameState::finalMatch) machine.setGameState(GameState::start);
}

}  // namespace

void moveHamster(Board& board) {
    const auto hamsters = findHamsters(board);
    if (hamsters.empty()) return board.factors.setModeState(Factor::hamster, ModeState::done);
    for (const StructObjInfo* hamster : hamsters) board.show.pieces().hamsterHides(*hamster);
    board.timers.after(timing::kHamsterHide, [&board] { dealOutHamsters(board); });
    board.factors.finishAfter(Factor::hamster, timing::kHamsterHide + timing::kHamsterShow);
}

void moveStreak(Board& board) {
    std::vector<BeltMove> moves;
    for (const Cell cell : board.grid.window()) {
        // A cell already listed lies on a belt that has been turned, and must not be turned again.
        if (board.grid.getPosInfo(cell).belt && std::ranges::count(moves, cell, &BeltMove::from) == 0) {
            turnBelt(board.grid, cell, moves);
        }
    }
    if (moves.empty()) return board.factors.setModeState(Factor::streak, ModeState::done);
    board.show.cells().beltsMoved(moves);
    board.timers.after(timing::kBeltStep, [&board] { checkMatchAfterMoveStreak(board); });
}

void checkBalloon(Board& board) {
    for (StructObjInfo* slot : board.slotsWhere([](const Piece& piece) { return piece.isBalloon(); })) {
        // A balloon at 3 goes to 2 and 1 on its next two turns and floats away on the third.
        if (slot->labelCount > 1) {
            --slot->labelCount;
            board.show.pieces().balloonCounted(*slot);
        } else {
            vacate(board, *slot, Departure::floatedAway);
            board.stateConfig.setFillDelay(timing::fill::kAfterObstacle);
        }
    }
    board.factors.setModeState(Factor::balloon, ModeState::done);
}

void checkOctopus(Board& board) {
    for (const Cell cell : board.grid.window()) {
        const std::optional<Block>& octopus = board.grid.getOverlays(cell).octopus;
        // No `done` here: the kind stays in `wait` until the octopus has been removed.
        if (octopus && octopus->count == 0) return clearOctopus(board, octopus->anchor);
    }
    board.factors.setModeState(Factor::octopus, ModeState::done);
}

void clearOctopus(Board& board, Cell anchor) {
    board.stateConfig.setFillDelay(timing::fill::kAfterOctopus);
    board.show.cells().octopusFlies(anchor);
    sweepWindow(board, anchor, anchor, timing::kOctopusFlight,
                [&board, anchor](const OctopusSet& /*spared*/) { removeOctopus(board, anchor); });
}

void checkCatStone(Board& board) {
    auto stones = board.slotsWhere(
        [](const Piece& piece) { return piece.type == Obs::catstone && piece.count == kCatStoneCharged; });
    if (stones.empty()) return board.factors.setModeState(Factor::catstone, ModeState::done);

    const auto targets = findCatTargets(board);
    board.random.shuffle(stones);
    const std::size_t cats = std::min(stones.size() * kCatsPerStone, targets.size());
    // With two stones and six targets, the first stone throws four cats and the second the
    // remaining two.
    for (std::size_t i = 0; i < cats; ++i) throwCat(board, stones[i / kCatsPerStone]->cell, *targets[i]);
    for (StructObjInfo* stone : stones) {
        stone->count = kCatStoneFull;
        board.show.pieces().catStoneBursts(*stone);
    }
    // Without a throw no timer follows, so the turn has to end here.
    if (cats == 0) return board.factors.setModeState(Factor::catstone, ModeState::done);
    board.timers.after(timing::kCatThrow, [&board] { reCheckCatStone(board); });
}

}  // namespace board
