/*
 * Looks for a run through a given cell and works out which special it leaves. The search grows a
 * line along the row, or along the column if the row is too short, adds at most one crossing
 * branch, and chooses the special from the two lengths. It reads the grid through a mapping of
 * cells, so the same code serves the board as it is and as it would be after a swap.
 */
#include "board/matching/run.h"

#include "board/grid/grid.h"

namespace board {
namespace {

constexpr int kShortestRun = 3;
constexpr int kBranchReach = 2;
constexpr int kShortestBranch = 2;

/// A line of cells from `first`, rightwards or downwards.
struct Stretch {
    Cell first;
    Cell step;
    int size = 0;

    Cell operator[](int i) const { return {first.x + step.x * i, first.y + step.y * i}; }
};

constexpr Cell kAlongRow{1, 0};
constexpr Cell kAlongColumn{0, -1};

/// The stretch of fitting cells through `cell`. Cells before it are taken first.
template <class Fits>
Stretch stretchThrough(Cell cell, Cell step, int maxSize, int maxSteps, Fits fits) {
    // In seven equal cells at x 0 to 6, a search from 3 with a maximum of five takes 2, 1 and 0,
    // then 4, and leaves out 5 and 6.
    Stretch stretch{cell, step, 1};
    for (int taken = 0; taken < maxSteps && stretch.size < maxSize && fits(stretch[-1]); ++taken) {
        stretch.first = stretch[-1];
        ++stretch.size;
    }
    for (int taken = 0; taken < maxSteps && stretch.size < maxSize && fits(stretch[stretch.size]); ++taken) {
        ++stretch.size;
    }
    return stretch;
}

/// Adds the first branch that crosses the line. A line of five can only be crossed in its middle.
template <class Fits>
void addBranch(Run& run, const Stretch& line, Fits fits) {
    const Cell across = line.step == kAlongRow ? kAlongColumn : kAlongRow;
    for (int i = 0; i < line.size; ++i) {
        if (line.size == Run::kMaxStraight && i != line.size / 2) continue;
        // The size counts the crossing cell, and a reach of two on each side makes it five at
        // most. Without that cell a branch adds two to four, so a line of five with the longest
        // branch just fills `list`.
        const Stretch branch = stretchThrough(line[i], across, Run::kMaxBranch + 1, kBranchReach, fits);
        if (branch.size - 1 < kShortestBranch) continue;
        for (int k = 0; k < branch.size; ++k) {
            if (branch[k] != line[i]) run.list[run.size++] = branch[k];
        }
        return;
    }
}

ArrowType arrowTypeOf(const Stretch& line, int branchSize) {
    // A branch of four has two cells on either side of the line, so with the crossing cell it is a
    // straight five itself.
    if (line.size == Run::kMaxStraight || branchSize == Run::kMaxBranch) return ArrowType::colourBomb;
    if (branchSize > 0) return ArrowType::cross;
    if (line.size == kShortestRun) return ArrowType::none;
    return line.step == kAlongRow ? ArrowType::vertical : ArrowType::horizontal;
}

/// `sourceOf` names the cell whose piece counts as standing in a given cell.
template <class SourceOf>
std::optional<Run> search(const Grid& grid, Cell cell, SourceOf sourceOf) {
    const StructObjInfo& slot = grid.getObjInfo(sourceOf(cell));
    if (!slot.isAnimal() || !slot.isMatchAble()) return std::nullopt;
    const auto fits = [&](Cell other) { return grid.validPair(sourceOf(other), slot.type); };

    for (const Cell step : {kAlongRow, kAlongColumn}) {
        const Stretch line = stretchThrough(cell, step, Run::kMaxStraight, Run::kMaxStraight, fits);
        if (line.size < kShortestRun) continue;
        Run run{.origin = cell, .type = slot.type};
        for (int i = 0; i < line.size; ++i) run.list[run.size++] = line[i];
        addBranch(run, line, fits);
        run.arrowType = arrowTypeOf(line, run.size - line.size);
        return run;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Run> findRun(const Grid& grid, Cell cell) {
    return search(grid, cell, [](Cell same) { return same; });
}

std::optional<Run> findRunAfterSwap(const Grid& grid, Cell cell, Cell partner) {
    return search(grid, cell, [=](Cell each) {
        // The two pieces are read crosswise, `cell` giving the piece at `partner` and the reverse,
        // so the grid itself stays unchanged.
        if (each == cell) return partner;
        return each == partner ? cell : each;
    });
}

}  // namespace board
