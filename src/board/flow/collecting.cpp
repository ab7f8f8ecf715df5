/*
 * Credits score, targets and carried extras, keeping the true count apart from the one on display.
 * A target's number changes at once, while its shown value follows when the icon lands. Each
 * flight is counted in stateConfig from start to landing, so the state machine can tell when
 * nothing is in the air. Tutorial boards skip both scores and targets.
 */
#include "board/flow/collecting.h"

#include "board/board.h"
#include "board/clearing/piece_changes.h"

namespace board {
namespace {

constexpr int kCarrotGuideLevel = 11;
constexpr Cell kGuideCarrotCell{2, 1};

/// These count on the spot, with no flying icon.
bool countsAtOnce(Obs type) {
    return type == Obs::bubble || type == Obs::spidernetwhite || type == Obs::cabbage;
}

void showAtOnce(Board& board, TargetCounter& counter) {
    // The number can drop below 0 when more is collected than was asked for; the display stops at
    // 0.
    counter.shown = std::max(counter.number, 0);
    board.show.hud().targetChanged(counter, false);
}

void flyToCounter(Board& board, TargetCounter& counter, int step, Point from, double delay) {
    const double wait = counter.type == Obs::hamster ? timing::kHamsterTargetWait : 0;
    // Must be matched by the decFlyObj on landing, or isFlyFinished would stay false.
    board.stateConfig.incFlyObj();
    board.show.hud().targetFlies(counter.type, from, delay);
    // The counter is held by reference until the icon lands, so it must stay at the same address
    // for the whole flight.
    board.timers.after(wait + delay + timing::kTargetFlight, [&board, &counter, step] {
        counter.shown += step;
        board.show.hud().targetChanged(counter, true);
        board.stateConfig.decFlyObj();
    });
}

void decTarget(Board& board, Obs type, Point from, double delay, int amount) {
    // The ox meter is fed even when the level has no target for oxen.
    if (type == Obs::ox) board.ragingOxData.collect(from, delay);
    TargetCounter* counter = board.statisticConfig.getTarget(type);
    if (!counter) return;

    // Counters that count up gain the amount, the others lose it: with 3 left, collecting 1 gives
    // a step of -1 and leaves 2.
    const int step = counter->countsUp() ? amount : -amount;
    counter->number += step;
    if (counter->number > 0) board.fallPropData.setForceNextFall(type);
    // A piece beyond the goal sends no icon. With 1 left, the first piece brings the number to 0
    // and still flies; the next makes it -1 and stops here.
    if (counter->number < 0) return;
    if (countsAtOnce(type)) return showAtOnce(board, *counter);
    flyToCounter(board, *counter, step, from, delay);
}

/// Nothing falls on a tutorial board, so the one about carrots sends its carrot out as soon as anything is cleared.
void decGuideTarget(Board& board) {
    if (board.config.level != kCarrotGuideLevel || !board.grid.isValid(kGuideCarrotCell)) return;
    StructObjInfo& slot = board.grid.getObjInfo(kGuideCarrotCell);
    if (slot.type == Obs::carrot) vacate(board, slot, Departure::guideExit);
}

void collect(Board& board, Obs type, Point from, double delay, int amount) {
    if (board.isGuide) return decGuideTarget(board);
    decTarget(board, type, from, delay, amount);
    // Tallied for every type that gets here, target or not; the level's result reads coins from
    // this tally.
    board.statisticConfig.addTempNum(type);
}

void clearBalloonWithMoveAdd(Board& board, Cell cell) {
    // Once the level is decided, a balloon must not add moves to it.
    if (board.stateMachine.checkGameOver()) return;
    // The moves count from now on, so the level cannot run out of them while the balloon is in
    // flight; the label catches up on landing.
    board.moves.addUnshown(kExtraMoves);
    board.show.hud().balloonMovesFly(centreOf(cell));
    board.timers.after(timing::kBalloonFlight, [&board] { board.moves.updateMove(MoveChange::plain); });
}

void dealDeerEli(Board& board, const StructObjInfo& slot) {
    if (!board.christmasData.isCollectEnable()) return;
    collect(board, Obs::hat, slot.position, slot.delay, board.christmasData.isDoubleCount() ? 2 : 1);
}

}  // namespace

void pushScoreInfo(Board& board, Cell cell, int amount, std::optional<Obs> colour, double delay) {
    if (amount == 0 || board.isGuide) return;
    board.statisticConfig.incCurScore(amount);
    board.show.hud().scored(cell, amount, colour, delay);
}

void pushTargetToDec(Board& board, Obs type, Point from, double delay) {
    collect(board, type, from, delay, 1);
}

void incTarget(Board& board, Obs type) {
    if (TargetCounter* counter = board.statisticConfig.getTarget(type)) {
        ++counter->number;
        // A raised goal has no icon to wait for, so the display is set directly.
        showAtOnce(board, *counter);
    }
}

void dealExtraType(Board& board, ExtraType extraType, const StructObjInfo& slot) {
    if (extraType == ExtraType::balloon) clearBalloonWithMoveAdd(board, slot.cell);
    if (extraType == ExtraType::deer) dealDeerEli(board, slot);
}

}  // namespace board
