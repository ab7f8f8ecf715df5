/*
 * Runs each colour bomb as an entry in _superKey that lives over many ticks. start adds the entry,
 * fiveMatchConnect steps it and links one piece at a time, and finish hands the bomb and its
 * pieces to the pipeline. Meanwhile toSetOff marks a piece as taken and a cleared removable keeps
 * it from being swept, so the two flags have to be set and restored together.
 */
#include "board/specials/colour_bombs.h"

#include "board/board.h"
#include "board/clearing/neighbour_damage.h"
#include "board/clearing/overlay_damage.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"
#include "board/scores.h"

namespace board {

void ColourBombs::runSuperAndNotSuper(StructObjInfo& bomb, const Piece& partner) {
    _board.show.playSound(core::AudioType::birdline);
    start(bomb, partner.type, partner.arrowType);
}

void ColourBombs::runAlone(StructObjInfo& bomb) {
    start(bomb, getPossibleRandomFiveMatch(), ArrowType::none);
}

void ColourBombs::start(StructObjInfo& bomb, Obs colour, ArrowType arrow) {
    bomb.superEffectRunned = true;
    bomb.toSetOff = true;
    bomb.removable = false;
    _superKey.push_back({&bomb, bomb.id, colour, arrow, timing::kFirstLink});
    _board.show.effects().colourBombStarted(bomb.id);
}

/// The first colour in the window that the level spawns and no other bomb has taken.
Obs ColourBombs::getPossibleRandomFiveMatch() {
    for (const Cell cell : _board.grid.window()) {
        const Piece& piece = _board.grid.getObjInfo(cell);
        const bool isFree = std::ranges::count(_superKey, piece.type, &Entry::type) == 0;
        if (piece.isAnimal() && isFree && _board.fallPropData.isPossibleType(piece.type)) return piece.type;
    }
    // This fallback is not checked against _superKey, so two bombs may share a colour. toSetOff
    // still keeps them from linking the same piece.
    return _board.fallPropData.getAnimalFallType();
}

void ColourBombs::fiveMatchConnect() {
    // Nothing called in this loop may add an entry, since push_back can invalidate `entry`.
    for (auto entry = _superKey.begin(); entry != _superKey.end();) {
        entry = dealSuperKeyCounting(*entry) ? _superKey.erase(entry) : entry + 1;
    }
}

/// True when the bomb has finished.
bool ColourBombs::dealSuperKeyCounting(Entry& entry) {
    if (entry.next >= 0) {
        entry.next -= timing::kTick;
        return false;
    }
    entry.next = timing::kNextLink;
    if (StructObjInfo* slot = findUnlinked(entry)) connectSingleAndEffect(entry, *slot);
    // Every link moves lastLinkComplete to 0.6 s from now, so late arrivals of the colour prolong
    // the bomb. It starts at 0, so a bomb that finds nothing to link finishes on its first turn.
    if (_board.timers.now() < entry.lastLinkComplete) return false;
    finish(entry);
    return true;
}

StructObjInfo* ColourBombs::findUnlinked(const Entry& entry) {
    StructObjInfo* found = nullptr;
    _board.grid.window().forEachFromTop([&](Cell cell) {
        StructObjInfo& slot = _board.grid.getObjInfo(cell);
        // The walk has no early exit, so `found` makes the remaining cells fall through. toSetOff
        // leaves out pieces that are already linked, by this bomb or another.
        if (found || slot.type != entry.type || slot.toSetOff) return;
        // A hat can't become a special, and one that is coming off has had its hit.
        if (!slot.isHat() || (entry.arrow == ArrowType::none && slot.count > 0)) found = &slot;
    });
    return found;
}

void ColourBombs::connectSingleAndEffect(Entry& entry, StructObjInfo& slot) {
    entry.bindArray.push_back(&slot);
    entry.lastLinkComplete = _board.timers.now() + timing::ticksOf(timing::kLinkComplete);
    slot.toSetOff = true;
    slot.removable = false;
    _board.show.effects().colourBombLinked(entry.id, slot.id);
    if (entry.arrow == ArrowType::none) return;
    // Fires after 0.5 s, before the 0.6 s that finish waits for. It holds a PieceRef and a copy of
    // the arrow, because the entry may move within the vector and the piece may be gone or changed
    // by then.
    _board.timers.after(timing::kLinkGrown, [this, linked = PieceRef(slot), arrow = entry.arrow] {
        if (StructObjInfo* piece = linked.get(); piece && piece->isNormal()) convert(*piece, arrow);
    });
}

void ColourBombs::convert(StructObjInfo& slot, ArrowType arrow) {
    dealExtraType(_board, slot.extraType, slot);
    // A cross is copied as it is, but a line gets a random direction for each piece, whichever way
    // the partner's pointed.
    setArrowType(_board, slot, arrow == ArrowType::cross ? arrow : randomLine(_board.random), Fanfare::none);
    // finish skips linked pieces without this mark, so a converted piece must leave here with it
    // set.
    slot.toSetOff = true;
    unLock(_board, slot.cell);
}

void ColourBombs::finish(const Entry& entry) {
    const bool isPlain = entry.arrow == ArrowType::none;
    StructObjInfo& bomb = *entry.info;
    _board.show.effects().colourBombFinished(entry.id);
    // Ends the hold that start put on the bomb, before the bomb is queued.
    bomb.removable = bomb.isHittable();
    _board.pipeline.queueHit(bomb);
    roundCheckGrass(_board, bomb.cell, entry.type);
    pushScoreInfo(_board, bomb.cell, isPlain ? scores::kColourBomb : scores::kColourBombWithSpecial);
    _board.stateConfig.setFillDelay(timing::fill::kAfterColourBomb);
    _board.show.playSound(core::AudioType::boom_niao);

    for (StructObjInfo* slot : entry.bindArray) {
        // A swamp may have swallowed the piece meanwhile.
        if (!slot->toSetOff) continue;
        slot->removable = slot->isHittable();
        if (isPlain) {
            _board.pipeline.queueHit(*slot);
            pushScoreInfo(_board, slot->cell, scores::kLinkedAnimal, entry.type);
            roundCheckGrass(_board, slot->cell);
        } else {
            slot->mode = LineMode::combined;
            // Copied specials are queued to go off themselves, so the plain hit, score and grass
            // damage of the other branch are left out.
            _board.pipeline.queueDetonation(*slot);
        }
    }
}

}  // namespace board
