/*
 * Swaps, removes or upgrades the piece in a slot while keeping the listener in step: a removal is
 * announced while the slot still holds the old piece, an arrival once it holds the new one.
 */
#include "board/clearing/piece_changes.h"

#include "board/board.h"

namespace board {

void changeTo(Board& board, StructObjInfo& slot, PieceKind kind, Arrival arrival) {
    if (slot.notNULL()) board.show.pieces().pieceRemoved(slot, Departure::replaced);
    board.grid.place(slot, kind);
    board.show.pieces().pieceAdded(slot, arrival);
}

void vacate(Board& board, StructObjInfo& slot, Departure departure) {
    if (slot.notNULL()) board.show.pieces().pieceRemoved(slot, departure);
    slot.resetInfo();
    slot.fillAble = true;
}

bool setArrowType(Board& board, StructObjInfo& slot, ArrowType arrowType, Fanfare fanfare) {
    if (!slot.isAnimal() || slot.isHat()) return false;
    // Drops a pending hit, which would otherwise clear the new special as soon as it was made.
    slot.toSetOff = false;
    if (arrowType == ArrowType::colourBomb) {
        // A colour bomb is a piece type of its own, not an arrow on an animal, so the animal is
        // replaced and `fanfare` plays no part.
        changeTo(board, slot, PieceKind::plain(Obs::special), Arrival::colourBomb);
    } else {
        slot.setArrowType(arrowType);
        const bool both = fanfare == Fanfare::shineAndSound;
        board.show.pieces().arrowTypeChanged(slot, both || fanfare == Fanfare::shine,
                                             both || fanfare == Fanfare::sound);
    }
    return true;
}

ArrowType randomLine(core::Random& random) {
    static constexpr ArrowType kLines[] = {ArrowType::horizontal, ArrowType::vertical};
    return random.pick(kLines);
}

ArrowType randomSpecial(core::Random& random) {
    static constexpr ArrowType kSpecials[] = {ArrowType::horizontal, ArrowType::vertical, ArrowType::cross};
    return random.pick(kSpecials);
}

}  // namespace board
