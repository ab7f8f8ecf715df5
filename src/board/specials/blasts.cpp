/*
 * Turns blasts into marks and queued hits on the board's pipeline. dealSpecialArray drains the
 * pending orders into runLine or runCircle, while sweepWindow spreads its work over timers.
 * Octopuses take two paths through the caller's OctopusSet: a line puts one into its wave as soon
 * as the set accepts it, whereas circles and sweeps only collect them, so hitAll has to follow the
 * last ring or step.
 */
#include "board/specials/blasts.h"

#include <memory>

#include "board/board.h"
#include "board/clearing/neighbour_damage.h"
#include "board/clearing/overlay_damage.h"
#include "board/flow/collecting.h"
#include "board/scores.h"

namespace board {
namespace {

constexpr int kCrossRadius = 2;

/// One line blast as it is laid out.
struct LineBlast {
    Board& board;
    OctopusSet& octopuses;
    bool alongRow;
    int animalScore;
    bool reachedPiece = false;

    /// Goes over one cell of the window. False if the blast stops there.
    bool checkLineWithDir(Cell cell, int distance) {
        StructObjInfo& slot = board.grid.getObjInfo(cell);
        board.pipeline.openWave(distance);
        if (slot.notNULL()) checkLine(slot, distance);
        cutLine(board, alongRow ? Edge::leftOf(cell) : Edge::under(cell));
        // The test comes after the marking, so the coin itself is still hit and only the cells
        // beyond it are spared.
        return slot.type != Obs::gamecoin;
    }

    void checkLine(StructObjInfo& slot, int distance) {
        reachedPiece = true;
        // Counts as reached, so the line still pays its total, but it gets no mark and joins no
        // wave.
        if (slot.type == Obs::changeBall) return;
        if (slot.type == Obs::square) {
            // Lines that share a set rely on this: an octopus that the set refuses gets no further
            // hit.
            if (!octopuses.add(board.grid, slot.cell)) return;
            slot.hitsOctopus = true;
        }
        if (slot.isAnimal()) {
            roundCheckGrass(board, slot.cell);
            board.grid.getPosInfo(slot.cell).markBubble = true;
            // The centre animal pays nothing of its own; from distance 1 on, each pays
            // animalScore. runLine adds the line's total separately.
            slot.waveScore = {distance == 0 ? 0 : animalScore, slot.type};
        }
        slot.toSetOff = true;
        board.pipeline.addToWave(distance, slot);
    }
};

void singleObjRemove(Board& board, StructObjInfo& slot, int score, OctopusSet& octopuses) {
    if (slot.isNULL()) return;
    if (slot.type == Obs::square) {
        // Only collected, not queued: whoever owns the set calls hitAll after the last ring.
        octopuses.add(board.grid, slot.cell);
        return;
    }
    slot.toSetOff = true;
    board.pipeline.addToWave(0, slot);
    if (slot.isAnimal()) roundCheckGrass(board, slot.cell);
    if (slot.isNormal()) slot.waveScore = {score, slot.type};
}

// Cuts only the sides of `cell` that face the centre. With centre (4, 4), cell (5, 3) loses its
// left and upper edges, and the centre cell loses none.
void cutFencesFacing(Board& board, Cell centre, Cell cell) {
    if (cell.x != centre.x) cutLine(board, cell.x > centre.x ? Edge::leftOf(cell) : Edge::rightOf(cell));
    if (cell.y != centre.y) cutLine(board, cell.y > centre.y ? Edge::under(cell) : Edge::over(cell));
}

// Starts at ring 1, so the centre is not struck here. Both rings share one set, and hitAll waits
// for the second.
void runCircle(Board& board, Cell centre, Obs colour) {
    OctopusSet octopuses;
    pushScoreInfo(board, centre, scores::kCross, colour);
    for (int radius = 1; radius <= kCrossRadius; ++radius) {
        runSimpleCircle(board, centre, radius, scores::kCrossAnimal, octopuses);
    }
    octopuses.hitAll(board);
}

/// The distance from the middle of two cells to the farthest side of the window, rounded up.
int getMaxArea(Area window, Cell first, Cell second) {
    const Cell sum = first + second;
    // Doubling the middle keeps this in whole numbers. With left and bottom 0, right() and top()
    // 8, and cells (2, 4) and (3, 4), the largest of 5, 11, 8 and 8 is 11, which gives 6.
    const int twice = std::max(
        {sum.x - 2 * window.left, 2 * window.right() - sum.x, sum.y - 2 * window.bottom, 2 * window.top() - sum.y});
    return (twice + 1) / 2;
}

/// What the steps of one sweep share.
struct Sweep {
    Board& board;
    Cell first;
    Cell second;
    std::function<void(const OctopusSet&)> onDone;
    OctopusSet octopuses;

    /// Takes what lies less than `size` cells from either centre and was not taken yet.
    void clearSquare(int size) {
        for (const Cell cell : board.grid.window()) {
            StructObjInfo& slot = board.grid.getObjInfo(cell);
            const bool isReached = getSquareDist(cell, first) < size || getSquareDist(cell, second) < size;
            // Passes over what a running colour bomb holds, since that has removable unset.
            // superMark keeps a larger square from taking a piece twice.
            if (isReached && slot.notNULL() && slot.removable && !slot.superMark) {
                take(slot, size);
            } else if (slot.type == Obs::square) {
                // Size 0 reaches no cell, so the first step already collects the octopuses of the
                // whole window, however far away.
                octopuses.add(board.grid, cell);
            }
        }
    }

    void take(StructObjInfo& slot, int size) {
        slot.superMark = true;
        board.pipeline.markAndQueueHit(slot);
        if (!slot.isAnimal()) return;
        // Size 1 takes just the two centres, which damage no grass around them.
        if (size != 1) roundCheckGrass(board, slot.cell);
        pushScoreInfo(board, slot.cell, std::max(slot.scoreInc, scores::kLeastSweptAnimal), slot.type);
    }

    void finish() {
        // Covers the whole board, not just the window, so that no leftover mark hides a piece from
        // a later sweep.
        for (const Cell cell : board.grid.total()) board.grid.getObjInfo(cell).superMark = false;
        onDone(octopuses);
    }
};

}  // namespace

void dealSpecialArray(Board& board) {
    board.pipeline.drainBlasts([&](const BlastOrder& order) {
        if (order.type == ArrowType::cross) {
            runCircle(board, order.cell, order.colour);
            board.show.effects().circleBlast(order.cell, kCrossRadius);
            board.show.playSound(core::AudioType::boom_cross);
        } else {
            // No hitAll follows, because checkLine has already put the octopuses into the waves.
            OctopusSet octopuses;
            runLine(board, order.cell, order.type, order.mode, order.colour, octopuses);
            board.show.effects().lineBlast(order.cell, order.type);
            board.show.playSound(core::AudioType::boom_4xiao);
        }
    });
}

void runLine(Board& board, Cell centre, ArrowType line, LineMode mode, std::optional<Obs> colour,
             OctopusSet& octopuses) {
    if (!board.grid.isValid(centre)) return;
    const scores::Line score = scores::ofLine(mode);
    LineBlast blast{board, octopuses, line == ArrowType::horizontal, score.single};
    const auto goesOn = [&](int offset) {
        const Cell cell = centre + (blast.alongRow ? Cell{offset, 0} : Cell{0, offset});
        return board.grid.isValid(cell) && blast.checkLineWithDir(cell, std::abs(offset));
    };
    bool backwards = goesOn(0);
    bool forwards = true;
    // A side that has stopped is not tried again, thanks to the short-circuit. With columns 0 to 8
    // and a centre at 2, the left side ends at distance 3 and the right at 7.
    for (int distance = 1; backwards || forwards; ++distance) {
        backwards = backwards && goesOn(-distance);
        forwards = forwards && goesOn(distance);
    }
    if (blast.reachedPiece) pushScoreInfo(board, centre, score.total, colour);
}

void runSimpleCircle(Board& board, Cell centre, int radius, int score, OctopusSet& octopuses) {
    board.pipeline.openWave(0);
    for (const Cell cell : board.grid.window()) {
        const int distance = getAbsoluteDist(cell, centre);
        if (distance == radius) singleObjRemove(board, board.grid.getObjInfo(cell), score, octopuses);
        if (distance == radius - 1) cutFencesFacing(board, centre, cell);
    }
}

void sweepWindow(Board& board, Cell first, Cell second, double delay, std::function<void(const OctopusSet&)> onDone) {
    // The callbacks share ownership, so the sweep's state lives until the last of them is gone.
    const auto sweep = std::make_shared<Sweep>(Sweep{board, first, second, std::move(onDone)});
    // One more than the farthest distance, because clearSquare tests for less than `size`. A
    // distance of 6 gives steps 0 to 7, the last one 0.28 s after `delay`.
    const int last = getMaxArea(board.grid.window(), first, second) + 1;
    for (int size = 0; size <= last; ++size) {
        board.timers.after(delay + timing::kSweepStep * size, [sweep, size, last] {
            sweep->clearSquare(size);
            if (size == last) sweep->finish();
        });
    }
}

}  // namespace board
