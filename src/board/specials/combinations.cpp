/*
 * Plays out a swap according to its type, mostly through timers that outlive the call. A colour
 * bomb swapped with another kind is handed to ColourBombs, two bombs sweep the window around both
 * cells, and lines and crosses first lose their special kind and then blast around swap.moved. The
 * callbacks capture cells, colours and ids by value and look pieces up again, because the board
 * can change before they fire.
 */
#include "board/specials/combinations.h"

#include <memory>

#include "board/board.h"
#include "board/clearing/overlay_damage.h"
#include "board/flow/collecting.h"
#include "board/scores.h"
#include "board/specials/blasts.h"

namespace board {
namespace {

/// The two specials are spent on the combination, which then clears them as ordinary animals.
void specialMatchClearObj(Board& board, const Swap& swap) {
    for (const Cell cell : {swap.moved, swap.other}) {
        board.grid.getObjInfo(cell).arrowType = ArrowType::none;
        pushTargetToDec(board, Obs::mix, centreOf(cell));
    }
}

void runLineAndLine(Board& board, const Swap& swap) {
    specialMatchClearObj(board, swap);
    // Both lines share one set, so an octopus that it refuses the second time is not hit twice.
    OctopusSet octopuses;
    for (const ArrowType line : {ArrowType::horizontal, ArrowType::vertical}) {
        runLine(board, swap.moved, line, LineMode::combined, std::nullopt, octopuses);
    }
    board.show.effects().lineAndLineBlast(swap.moved);
    board.show.playSound(core::AudioType::boom_4xiao);
    board.stateConfig.setFillDelay(timing::fill::kAfterLineAndLine);
}

/// Hides the pieces around `centre` that one hit will finish, and after `duration` shows those that it did not.
void coverBlock(Board& board, Cell centre, double duration) {
    // Ids instead of cells, because pieces may move or vanish before the timer fires.
    std::vector<PieceId> covered;
    // A block that sticks out of the window is trimmed by isValid: a centre in a corner leaves at
    // most 4 of the 9 cells.
    for (const Cell cell : Area{centre.x - 1, centre.y - 1, 3, 3}) {
        if (!board.grid.isValid(cell) || board.grid.getOverlays(cell).isLocked()) continue;
        const Piece& piece = board.grid.getObjInfo(cell);
        if (piece.count == 1 && piece.type != Obs::carrot && piece.type != Obs::stone) covered.push_back(piece.id);
    }
    board.show.effects().piecesCovered(covered, true);
    board.timers.after(duration, [&board, covered] {
        std::vector<PieceId> survivors;
        for (const Cell cell : board.grid.total()) {
            const PieceId id = board.grid.getObjInfo(cell).id;
            if (std::ranges::count(covered, id) > 0) survivors.push_back(id);
        }
        board.show.effects().piecesCovered(survivors, false);
    });
}

/// One half of a cross with a line: three lines side by side.
void runThreeLines(Board& board, Cell centre, ArrowType line, Obs colour) {
    const bool areColumns = line == ArrowType::vertical;
    board.show.effects().crossAndLineBlast(centre, colour, areColumns);
    board.timers.after(timing::kCrossAndLineStrike, [&board, centre, line, colour, areColumns] {
        OctopusSet octopuses;
        for (const int offset : {-1, 0, 1}) {
            // The lines are shifted across their own direction: for centre (4, 4), the columns
            // start at (3, 4), (4, 4) and (5, 4). runLine drops a start outside the window.
            const Cell start = centre + (areColumns ? Cell{offset, 0} : Cell{0, offset});
            runLine(board, start, line, LineMode::crossAndLine, std::nullopt, octopuses);
        }
        pushScoreInfo(board, centre, scores::kCrossAndLineHalf, colour);
        // Left to the columns, since they are the half that strikes last.
        if (areColumns) board.stateConfig.setFillDelay(timing::fill::kAfterMatch);
    });
}

void runCrossAndLine(Board& board, const Swap& swap) {
    const Cell centre = swap.moved;
    // Read now and passed on by value: the columns begin 0.6 s later, when the centre may hold
    // another piece.
    const Obs colour = board.grid.getObjInfo(centre).type;
    specialMatchClearObj(board, swap);
    // Covers for 1.2 s, which outlasts both strikes, the rows at 0.3 s and the columns at 0.9 s.
    coverBlock(board, centre, 2 * timing::kCrossAndLine);
    runThreeLines(board, centre, ArrowType::horizontal, colour);
    board.timers.after(timing::kCrossAndLine,
                       [&board, centre, colour] { runThreeLines(board, centre, ArrowType::vertical, colour); });
}

void runCrossAndCross(Board& board, const Swap& swap) {
    specialMatchClearObj(board, swap);
    for (const Cell cell : {swap.moved, swap.other}) board.grid.getObjInfo(cell).toSetOff = true;
    board.show.playSound(core::AudioType::doublecross);

    // The index into the table is also the radius, so its five times give rings 0 to 4. Adding a
    // time adds a wider ring.
    constexpr int kLastRing = std::size(timing::kCrossAndCrossRings) - 1;
    // Shared by the ring callbacks, which run after this function has returned. Octopuses from all
    // the rings gather in it, and hitAll runs once, with the last ring.
    const auto octopuses = std::make_shared<OctopusSet>();
    for (int ring = 0; ring <= kLastRing; ++ring) {
        board.timers.after(timing::kCrossAndCrossRings[ring], [&board, centre = swap.moved, ring, octopuses] {
            // Ring 0 is the centre cell alone, which has a score of its own.
            const int score = ring == 0 ? scores::kCrossAndCrossCentre : scores::kCrossAndCrossAnimal;
            runSimpleCircle(board, centre, ring, score, *octopuses);
            board.show.effects().circleBlast(centre, ring);
            if (ring == kLastRing) octopuses->hitAll(board);
        });
    }
    // Set at the start, not with the last ring: 1.32 s from now outlasts that ring at 0.70 s.
    board.stateConfig.setFillDelay(timing::fill::kAfterCrossAndCross);
}

void runSuperAndSuper(Board& board, const Swap& swap) {
    StructObjInfo& first = board.grid.getObjInfo(swap.moved);
    StructObjInfo& second = board.grid.getObjInfo(swap.other);
    first.superEffectRunned = second.superEffectRunned = true;
    board.show.playSound(core::AudioType::doublebirds);
    board.show.effects().doubleBombBlast(first, second);
    // The sweep starts 1.23 s after the swap, once the effect has played, so sweepWindow gets no
    // delay of its own. The fill delay is set in here so that it counts from the sweep and not
    // from the swap.
    board.timers.after(timing::kDoubleBombEffectStart + timing::kDoubleBombEffect, [&board, swap] {
        board.stateConfig.setFillDelay(timing::fill::kAfterDoubleBomb);
        sweepWindow(board, swap.moved, swap.other, 0, [&board](const OctopusSet& met) { met.hitAll(board); });
    });
}

}  // namespace

void checkFirstMatch(Board& board, const Swap& swap) {
    StructObjInfo& moved = board.grid.getObjInfo(swap.moved);
    StructObjInfo& other = board.grid.getObjInfo(swap.other);
    switch (swap.type) {
        case MatchType::normalMatch: return board.stateConfig.setFillDelay(timing::fill::kAfterMatch);
        case MatchType::lineAndLine: return runLineAndLine(board, swap);
        case MatchType::crossAndLine: return runCrossAndLine(board, swap);
        case MatchType::crossAndCross: return runCrossAndCross(board, swap);
        // The bomb is the first argument: `moved` here, and `other` in the mirrored case below.
        case MatchType::superAndNotSuper: return board.colourBombs.runSuperAndNotSuper(moved, other);
        case MatchType::notsuperAndSuper: return board.colourBombs.runSuperAndNotSuper(other, moved);
        case MatchType::superAndSuper: return runSuperAndSuper(board, swap);
        case MatchType::notMatch: return;
    }
}

}  // namespace board
