/*
 * Turns marks into damage. A hit runs through clearSingleObj(): the mark comes off, a lock takes
 * the hit if there is one, a colour bomb starts its own run, and otherwise decCount() takes one
 * count and eliminate() follows at zero. eliminate() counts the targets, then has the hat taken
 * off or the slot emptied by vanish(). Queued hits come in through the pipeline, while strike(),
 * CompleteClear() and clearAll() set the mark themselves and hit at once.
 */
#include "board/clearing/clearing.h"

#include <utility>

#include "board/board.h"
#include "board/clearing/neighbour_damage.h"
#include "board/clearing/overlay_damage.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"

namespace board {
namespace {

/// Grass in a bottle and a charged cat stone are hit like any other, and stay as they are.
bool shrugsOffHits(const Piece& piece) {
    return (piece.type == Obs::grass && piece.count == kGrassBottle) ||
           (piece.type == Obs::catstone && piece.count == kCatStoneCharged);
}

void reel(Board& board, StructObjInfo& slot) {
    const std::int64_t now = board.timers.now();
    if (slot.type == Obs::rat) slot.busyUntil = now + timing::ticksOf(timing::kRatHit);
    // Hits on a hamster add up, while a rat starts afresh: if each took 10 ticks, two hits at tick
    // 100 would keep a hamster busy until 120 and a rat until 110.
    if (slot.type == Obs::hamster)
        slot.busyUntil = std::max(now, slot.busyUntil) + timing::ticksOf(timing::kHamsterHit);
}

void decCount(Board& board, StructObjInfo& slot) {
    if (!shrugsOffHits(slot)) --slot.count;
    // Animals and specials earn nothing here; clearAll(), for one, pays for them before it hits.
    if (core::isAnimalOrSpecial(slot.type)) return;

    const bool paysOnlyWhenGone = slot.type == Obs::grass || slot.type == Obs::gamecoin;
    // Grass and coins pay once, on the hit that brings them to zero; other obstacles pay on each
    // hit that gets here.
    if (!paysOnlyWhenGone || slot.count == 0) pushScoreInfo(board, slot.cell, slot.scoreInc);
    reel(board, slot);
    if (slot.type != Obs::grass || slot.count != kGrassBottle) board.show.pieces().pieceHit(slot);
}

void hatChange(Board& board, StructObjInfo& slot) {
    changeTo(board, slot, board.fallPropData.getHatFallType(), Arrival::fromHat);
    // A slot with justMatch above zero takes no hits, so those that were meant for the hat do not
    // go on to the new piece.
    slot.justMatch = timing::kNewPieceGrace;
    // A fixed obstacle can come from under a hat, and the grid keeps movability apart from the
    // piece, so the two have to be brought into line.
    if (isUnMovableObject(slot.type)) board.grid.setMovable(slot.cell, false);
    board.show.playSound(core::AudioType::hatEli);
}

void takeOffHat(Board& board, StructObjInfo& slot) {
    // The hat stays in its slot at zero hits until the timer fires; the grace is what keeps
    // further hits from taking the count below zero.
    slot.justMatch = timing::kHatGrace;
    board.show.pieces().hatComingOff(slot);
    board.timers.after(timing::kHatOff, [&board, hat = PieceRef(slot)] {
        // The piece may be gone when the timer fires, so it is asked for again, and null means
        // that there is nothing to change.
        if (StructObjInfo* wearer = hat.get()) hatChange(board, *wearer);
    });
}

double vanishTime(const Board& board, const StructObjInfo& slot) {
    // A hamster stays until all its hits have played out: with busyUntil 30 ticks ahead, it takes
    // 30 times kTick.
    if (slot.type == Obs::hamster) return static_cast<double>(slot.busyUntil - board.timers.now()) * timing::kTick;
    const bool isSlow = slot.type == Obs::fish || slot.type == Obs::ice || slot.type == Obs::rat;
    return isSlow ? timing::kSlowVanish : timing::kVanish;
}

void vanish(Board& board, StructObjInfo& slot) {
    // The blast is queued while the slot still knows its type, arrow and mode, which the reset at
    // the end wipes.
    if (slot.isSpecial() && !slot.isSuper())
        board.pipeline.queueBlast({slot.arrowType, slot.cell, slot.mode, slot.type});
    // Without this the emptied cell would stay immovable with nothing to hold it, which
    // findBrokenInvariant() reports.
    if (isUnMovableObject(slot.type)) board.grid.setMovable(slot.cell, true);
    if (slot.type == Obs::fish) board.fishBottle.collectDrop(slot.position);
    board.show.pieces().pieceRemoved(slot, Departure::cleared);
    // The time has to be worked out before resetInfo(), since it depends on the type and on
    // busyUntil. Until the timer fires, the slot is empty but not open to a new piece.
    board.timers.after(vanishTime(board, slot), [&slot] { slot.fillAble = true; });
    slot.fillAble = false;
    slot.resetInfo();
}

/// The piece has taken its last hit.
void eliminate(Board& board, StructObjInfo& slot) {
    dealExtraType(board, slot.extraType, slot);
    // A special counts twice, as a mix and as its own type; a colour bomb counts only as its type.
    if (slot.isSpecial() && !slot.isSuper()) pushTargetToDec(board, Obs::mix, slot.position);
    pushTargetToDec(board, slot.type, slot.position, slot.delay);
    if (core::isAnimalOrSpecial(slot.type)) DecBubble(board, slot, slot.type);
    board.easterData.offerEgg(slot.cell);
    if (slot.isHat()) {
        takeOffHat(board, slot);
    } else {
        // Has to come last, since the steps above read the piece that this wipes from the slot.
        vanish(board, slot);
    }
}

/// Whether a hit would take a count or a lock, or start a colour bomb.
bool wouldYield(const Board& board, const StructObjInfo& slot) {
    if (!slot.isHittable() || !slot.removable || slot.justMatch > 0) return false;
    // Leaving out pieces that shrug off hits is what ends the loop in hitUntilGone(): unlocked
    // grass in a bottle would otherwise be hit for ever.
    return board.grid.getOverlays(slot.cell).isLocked() || !shrugsOffHits(slot);
}

template <class BeforeHit>
void hitUntilGone(Board& board, StructObjInfo& slot, BeforeHit beforeHit) {
    // An unlocked piece with two counts is hit twice. After that its slot is empty or its hat has
    // its grace, and either ends the loop.
    while (wouldYield(board, slot)) {
        beforeHit();
        slot.toSetOff = true;
        clearSingleObj(board, slot);
        // A colour bomb starts a run of its own instead of losing counts one by one, so it gets a
        // single hit from here.
        if (slot.isSuper()) return;
    }
}

}  // namespace

void dealAreaEffect(Board& board) {
    board.pipeline.releaseWave([&](StructObjInfo& slot) {
        // Reading the score also empties it, so a later wave over the same slot does not pay it
        // again.
        if (const auto score = std::exchange(slot.waveScore, {}))
            pushScoreInfo(board, slot.cell, score->amount, score->colour);
    });
}

void dealClearSingleObjArray(Board& board) {
    board.pipeline.drainHits([&](StructObjInfo& slot) { clearSingleObj(board, slot); });
}

void clearSingleObj(Board& board, StructObjInfo& slot) {
    // Stands before the other tests, as the octopus is hit even where the piece in the slot is
    // held, unmarked or in its grace.
    if (std::exchange(slot.hitsOctopus, false)) hitOctopus(board, slot.cell);
    // What a colour bomb holds stays marked until the bomb is done.
    if (slot.isHittable() && !slot.removable) return;
    // The mark comes off even if the hit then comes to nothing: a piece in its grace loses the hit
    // and does not suffer it later.
    const bool wasMarked = std::exchange(slot.toSetOff, false);
    if (!wasMarked || !slot.isHittable() || slot.justMatch > 0) return;

    // The lock takes the whole hit, and the count stays as it is. Clearing superEffectRunned lets
    // a colour bomb that was locked still start its run on a later hit.
    if (unLock(board, slot.cell)) {
        slot.superEffectRunned = false;
        return;
    }
    // The first hit only starts the run; once superEffectRunned is set, a hit goes on below and
    // takes a count as with other pieces.
    if (slot.isSuper() && !slot.superEffectRunned) return board.colourBombs.runAlone(slot);
    // Any hit on grass outside a bottle sets this, not just the one that removes it.
    if (slot.type == Obs::grass && slot.count != kGrassBottle)
        board.factors.setModeState(Factor::grass, ModeState::done);
    decCount(board, slot);
    if (slot.count == 0) eliminate(board, slot);
}

void strike(Board& board, StructObjInfo& slot) {
    // Score and neighbours come before the hit, which may empty the slot: both read its type, and
    // roundCheckGrass() takes the colour from it.
    if (slot.isNormal()) pushScoreInfo(board, slot.cell, slot.scoreInc, slot.type);
    if (core::isAnimalOrSpecial(slot.type)) roundCheckGrass(board, slot.cell);
    slot.toSetOff = true;
    clearSingleObj(board, slot);
}

void CompleteClear(Board& board, StructObjInfo& slot) {
    hitUntilGone(board, slot, [] {});
}

void clearAll(Board& board) {
    board.hint.stopRemind();
    for (const Cell cell : board.grid.window()) {
        StructObjInfo& slot = board.grid.getObjInfo(cell);
        // The rest of the loop is skipped as well, so floodWater() is not called for the cell of a
        // stone or a pool.
        if (slot.type == Obs::stone || slot.type == Obs::pool) continue;
        // The callback runs ahead of each hit, while type and score are still in the slot, so a
        // piece that takes two hits pays twice.
        hitUntilGone(board, slot, [&] { pushScoreInfo(board, cell, slot.scoreInc, slot.type); });
        floodWater(board, cell);
    }
    board.controller.setTouchEnabled(false);
    board.stateConfig.setFillDelay(timing::fill::kAfterClearAll);
}

}  // namespace board
