/*
 * Passes the effect of a cleared cell on to its four neighbours. roundCheckAll() deals with
 * octopuses, rats and the cabbage-like and grass-like pieces, roundCheckGrass() with the
 * grass-like alone, and both walk through forEachNeighbour(). The neighbours lose no counts here:
 * they are marked and queued for the pipeline, noted in a set, or, if clouds, changed at the next
 * update.
 */
#include "board/clearing/neighbour_damage.h"

#include "board/board.h"
#include "board/clearing/overlay_damage.h"
#include "board/clearing/piece_changes.h"

namespace board {
namespace {

void changeToNormal(Board& board, StructObjInfo& cloud, Obs colour) {
    // The new animal takes no hits until the timer sets this back to zero; if the animal is gone
    // by then, nothing is done.
    cloud.justMatch = timing::kCloudGrace;
    changeTo(board, cloud, PieceKind::plain(colour), Arrival::fromCloud);
    board.timers.after(timing::kCloudChange, [animal = PieceRef(cloud)] {
        if (StructObjInfo* slot = animal.get()) slot->justMatch = 0;
    });
}

void hitGrassLike(Board& board, StructObjInfo& slot, std::optional<Obs> colour) {
    if (slot.type != Obs::changeBall) return board.pipeline.markAndQueueHit(slot);
    // A cloud turns into an animal of the given colour, so without one it stays as it is.
    if (!colour) return;
    board.pipeline.deferToNextUpdate([&board, cloud = PieceRef(slot), colour] {
        if (StructObjInfo* unchanged = cloud.get()) changeToNormal(board, *unchanged, *colour);
    });
}

void dealRatDec(Board& board, StructObjInfo& rat) {
    board.pipeline.markAndQueueHit(rat);
    loosenSwamp(board.grid, rat.cell);
}

template <class Hit>
void forEachNeighbour(Grid& grid, Cell cell, Hit hit) {
    // A locked cell passes nothing on to its neighbours.
    if (grid.getOverlays(cell).isLocked()) return;
    for (const Direction side : kBase4) {
        if (grid.isValid(cell + side)) hit(grid.getObjInfo(cell + side));
    }
}

}  // namespace

void roundCheckAll(Board& board, Cell cell, Obs colour, OctopusSet& octopuses) {
    forEachNeighbour(board.grid, cell, [&](StructObjInfo& slot) {
        if (slot.type == Obs::square) {
            // The octopus is only noted in the caller's set; the hit itself is not dealt here.
            octopuses.add(board.grid, slot.cell);
        } else if (isCabbageLikeType(slot.type)) {
            board.pipeline.markAndQueueHit(slot);
        } else if (isGrassLikeType(slot.type)) {
            hitGrassLike(board, slot, colour);
        } else if (slot.type == Obs::rat) {
            dealRatDec(board, slot);
        }
    });
}

void roundCheckGrass(Board& board, Cell cell, std::optional<Obs> colour) {
    // A colour from the caller wins; otherwise the animal in the cell gives its own, so this has
    // to run before that animal is removed. With neither, clouds stay unchanged while the other
    // grass-like neighbours are still hit.
    if (const Piece& cleared = board.grid.getObjInfo(cell); !colour && cleared.isAnimal()) colour = cleared.type;
    forEachNeighbour(board.grid, cell, [&](StructObjInfo& slot) {
        if (isGrassLikeType(slot.type)) hitGrassLike(board, slot, colour);
    });
}

}  // namespace board
