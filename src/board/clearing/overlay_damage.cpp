/*
 * Applies hits to overlays and fences: the grid is changed first, then the listeners are told, and
 * targets and points are credited where a layer pays. DecBubble is the path for a cleared piece
 * and goes through water, web, bubble and swamp in that order, with the web ending the walk. Locks
 * are handled apart by unLock, and an octopus is hit through its anchor, so all the cells it
 * covers keep the same count.
 */
#include "board/clearing/overlay_damage.h"

#include <utility>

#include "board/board.h"
#include "board/flow/collecting.h"
#include "board/scores.h"

namespace board {
namespace {

void removeWeb(Board& board, Cell cell) {
    board.grid.getOverlays(cell).spidernetwhite = 0;
    board.show.cells().webRemoved(cell);
    pushTargetToDec(board, Obs::spidernetwhite, centreOf(cell));
    pushScoreInfo(board, cell, scores::kWeb);
    board.factors.setModeState(Factor::spidernetwhite, ModeState::done);
}

void popBubble(Board& board, const StructObjInfo& slot, int score, Obs colour) {
    // Each hit pays points, but the target counts just the last layer: going from 2 to 1 only
    // scores, going from 1 to 0 also collects the bubble.
    const int layersLeft = --board.grid.getOverlays(slot.cell).bubble;
    board.show.cells().bubblePopped(slot.cell, layersLeft);
    pushScoreInfo(board, slot.cell, score, colour, slot.delay);
    if (layersLeft == 0) pushTargetToDec(board, Obs::bubble, centreOf(slot.cell));
}

void releaseSwamp(Board& board, Cell cell) {
    Overlays& overlays = board.grid.getOverlays(cell);
    overlays.swamp = Swamp::open;
    overlays.sinkAble = false;
    loosenSwamp(board.grid, cell);
    board.show.cells().swampReleased(cell);
}

}  // namespace

bool OctopusSet::add(const Grid& grid, Cell cell) {
    const std::optional<Block>& octopus = grid.getOverlays(cell).octopus;
    // The cells of one octopus share an anchor, so comparing anchors keeps a blast that reaches
    // two of them from hitting it twice.
    if (!octopus || std::ranges::count(_anchors, octopus->anchor) > 0) return false;
    _anchors.push_back(octopus->anchor);
    return true;
}

void OctopusSet::hitAll(Board& board) const {
    for (const Cell anchor : _anchors) hitOctopus(board, anchor);
}

void hitOctopus(Board& board, Cell cell) {
    // This must be a copy. The loop lowers the stored counts, while the copy keeps the old one:
    // from 3, the cells go to 2 and the listener is told 3 - 1 = 2.
    const std::optional<Block> octopus = board.grid.getOverlays(cell).octopus;
    if (!octopus || octopus->count == 0) return;
    for (const Cell part : kBlockCells) --board.grid.getOverlays(octopus->anchor + part).octopus->count;
    board.show.cells().octopusHit(octopus->anchor, octopus->count - 1);
}

void cutLine(Board& board, Edge edge) {
    LineInfo& line = board.grid.getLineInfo(edge);
    if (line.isLineBlocked()) board.show.cells().fenceHit(edge, --line.lineState);
}

bool unLock(Board& board, Cell cell) {
    Overlays& overlays = board.grid.getOverlays(cell);
    if (!overlays.isLocked()) return false;
    if (overlays.spidernet) {
        overlays.spidernet = false;
        board.show.cells().netRemoved(cell);
    } else {
        --overlays.spidernetwhite;
        board.show.cells().spiderLeft(cell);
        board.factors.setModeState(Factor::spidernetwhite, ModeState::done);
    }
    // Whether the piece may move depends on the lock, so this has to follow its removal.
    board.grid.checkMovable(cell);
    return true;
}

void DecBubble(Board& board, const StructObjInfo& slot, Obs colour) {
    StructPosInfo& place = board.grid.getPosInfo(slot.cell);
    // The mark is used up by this hit even if there is no bubble to pay for, so it cannot change
    // the score of a later one.
    const int bubbleScore = std::exchange(place.markBubble, false) ? scores::kBubbleUnderLine : scores::kBubble;
    // Water comes before the web's early return, so a web does not keep the channel dry.
    floodWater(board, slot.cell);
    // A web shields what lies under it.
    if (place.overlays.spidernetwhite == 1) return removeWeb(board, slot.cell);
    if (place.overlays.bubble > 0) popBubble(board, slot, bubbleScore, colour);
    // The comparison relies on the order of the Swamp values. A bubble and a swamp can both be hit
    // by the same call.
    if (place.overlays.swamp >= Swamp::caught) releaseSwamp(board, slot.cell);
}

void floodWater(Board& board, Cell cell) {
    Water& water = board.grid.getOverlays(cell).water;
    if (water != Water::dry) return;
    water = Water::wet;
    board.show.cells().waterFlooded(cell);
}

void loosenSwamp(Grid& grid, Cell cell) {
    grid.setMovable(cell, !isUnMovableObject(grid.getObjInfo(cell).type) && !grid.getOverlays(cell).isLocked());
}

}  // namespace board
