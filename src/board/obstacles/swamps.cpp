/*
 * Takes swamp cells round the states open, caught, halfSunk and open again. The end of a fill
 * catches, and each obstacle phase moves a swamp on by at most one step. Both go through canSink,
 * so a swamp without an animal or a special is passed over. The picture of a cell is separate from
 * this and is looked up from its four neighbours.
 */
#include "board/obstacles/swamps.h"

#include <utility>

#include "board/board.h"
#include "board/clearing/piece_changes.h"

namespace board {
namespace {

using enum SwampTile::Shape;

/// Indexed by the sides that have a swamp, as the bits of kTileSides from the highest down.
constexpr Direction kTileSides[] = {Direction::DOWN, Direction::UP, Direction::LEFT, Direction::RIGHT};
// A row shares its lower and upper neighbours; its columns mean neither side, right, left and
// both. Swamps above and to the right give 0101, so entry 5.
constexpr SwampTile kTiles[] = {
    {single, 0},  {side, 0},        {side, -180},    {middle, 0},   // Neither below nor above.
    {side, -90},  {downCorner, 0},  {upCorner, 180}, {tType, 0},    // Above.
    {side, 90},   {downCorner, 90}, {upCorner, 90},  {tType, 180},  // Below.
    {middle, 90}, {tType, 90},      {tType, -90},    {tType, -90},  // Both.
};

bool canSink(const Grid& grid, Cell cell) {
    return grid.getOverlays(cell).hasSwamp() && core::isAnimalOrSpecial(grid.getObjInfo(cell).type);
}

// The swamp is open again at once, but the piece stays until the timer fires. The fill delay is
// set even if the piece has gone by then.
void swallow(Board& board, Cell cell) {
    board.grid.getOverlays(cell).swamp = Swamp::open;
    board.show.cells().swampSwallows(cell);
    board.timers.after(timing::kSwampSwallow, [&board, piece = PieceRef(board.grid.getObjInfo(cell))] {
        if (StructObjInfo* sunk = piece.get()) vacate(board, *sunk, Departure::vanished);
        board.stateConfig.setFillDelay(timing::fill::kAfterObstacle);
    });
}

/// Takes one step, and tells how long it lasts.
double sink(Board& board, Cell cell) {
    Overlays& overlays = board.grid.getOverlays(cell);
    // Tested before the step to halfSunk, so one call can't do both.
    if (overlays.swamp == Swamp::halfSunk) {
        swallow(board, cell);
        return timing::kSwampSwallow;
    }
    // A caught swamp whose sinkAble is false only sets it and waits for the next turn. The flag of
    // a swamp in another state isn't touched.
    if (overlays.swamp != Swamp::caught || !std::exchange(overlays.sinkAble, true)) return 0;
    overlays.swamp = Swamp::halfSunk;
    board.show.cells().swampHalfSunk(cell);
    return timing::kSwampHalfSink;
}

}  // namespace

void initSwampInfo(Grid& grid) {
    const auto isSwamp = [&](Cell cell) { return grid.total().contains(cell) && grid.getOverlays(cell).hasSwamp(); };
    for (const Cell cell : grid.total()) {
        if (!isSwamp(cell)) continue;
        int sides = 0;
        // Swamps below and to the right give 1001, so entry 9. Cells beyond the rim count as no
        // swamp.
        for (const Direction direction : kTileSides) sides = sides * 2 + (isSwamp(cell + direction) ? 1 : 0);
        grid.getOverlays(cell).swampTile = kTiles[sides];
    }
}

void checkFallDoneSwamp(Board& board) {
    Grid& grid = board.grid;
    for (const Cell cell : grid.window()) {
        if (grid.getOverlays(cell).swamp != Swamp::open || !canSink(grid, cell)) continue;
        grid.getOverlays(cell).swamp = Swamp::caught;
        grid.setMovable(cell, false);
        board.show.pieces().pieceStruggles(grid.getObjInfo(cell));
        board.show.cells().swampCaught(cell);
    }
}

void swampSink(Board& board) {
    double longest = 0;
    for (const Cell cell : board.grid.window()) {
        if (canSink(board.grid, cell)) longest = std::max(longest, sink(board, cell));
    }
    // Zero also covers swamps that only became ready to sink, as they show nothing to wait for.
    if (longest == 0) return board.factors.setModeState(Factor::swamp, ModeState::done);
    board.factors.finishAfter(Factor::swamp, longest);
}

void setSwampUnmovable(Grid& grid) {
    for (const Cell cell : grid.window()) {
        if (!grid.getOverlays(cell).hasSwamp()) continue;
        grid.setMovable(cell, false);
        grid.getOverlays(cell).sinkAble = true;
    }
}

}  // namespace board
