/*
 * Runs the rounds of a deer level. When the moves are spent, initDeer starts the next round
 * instead of adding deer, and leaves a flag that dealDeerUpgrade later turns into an announcement
 * and a cleared board. Timers call back into this object, so it must outlive them.
 */
#include "board/modes/christmas_data.h"

#include <utility>

#include "board/board.h"
#include "board/clearing/clearing.h"
#include "board/obstacles/deer.h"

namespace board {
namespace {

constexpr int kFirstDoubleRound = 3;
constexpr int kUnlimitedRound = 4;
/// The record packs the moves of the rounds as the digits of this base, the first round lowest.
constexpr int kMoveBase = 100;

}  // namespace

int ChristmasData::getCurrentMove() const {
    if (_deerRound == kUnlimitedRound) return core::UNLIMITNUMBER;
    int packed = _board.config.move;
    // With a move value of 152025, round 1 gives 25, round 2 gives 20 and round 3 gives 15, so no
    // limited round can start with more than 99.
    for (int round = 1; round < _deerRound; ++round) packed /= kMoveBase;
    return packed % kMoveBase;
}

bool ChristmasData::isDoubleCount() const {
    return _deerRound >= kFirstDoubleRound;
}

void ChristmasData::initDeer() {
    if (_board.isGuide || _board.factors.getModeState(Factor::deer) != ModeState::done) return;
    if (_board.moves.isSpent()) return dealDeerMoveChange();
    _enbaleCollect = true;
    spawnDeer(_board, _deerRound, isDoubleCount());
    showDeerGuide();
}

void ChristmasData::dealDeerMoveChange() {
    // The round goes up first, because getCurrentMove reads it for the new count. Collecting then
    // stays off until initDeer next spawns deer.
    _deerRound = std::min(_deerRound + 1, kUnlimitedRound);
    _enbaleCollect = false;
    _isNeedUpgrade = true;
    _board.moves.setMoveCount(getCurrentMove(),
                              _deerRound == kUnlimitedRound ? MoveChange::unlimited : MoveChange::shine);
}

void ChristmasData::dealDeerUpgrade() {
    // The flag is read and cleared in one step, so a round is announced once however often this is
    // called.
    if (!std::exchange(_isNeedUpgrade, false)) return;
    _board.controller.setTouchEnabled(false);
    _board.show.effects().deerWordShown();
    _board.timers.after(timing::kDeerWord, [this] { clearWithFanfare(); });
}

/// Once in a player's life, points at a deer whose next turn would take it off the board, or to the very top.
void ChristmasData::showDeerGuide() {
    if (_isTipShown || _board.facts.deerGuided) return;
    const std::optional<TopDeer> deer = findTopGridDeer(_board.grid);
    // In the rounds where deer climb two cells, one with a single cell above it already qualifies;
    // before that it must have none.
    if (!deer || deer->cellsAbove > (isDoubleCount() ? 1 : 0)) return;
    _isTipShown = true;
    _board.hint.disablePlayTishi();
    _board.show.level().deerTipDue(_board.grid.getObjInfo(deer->cell));
}

void ChristmasData::deerOver() {
    // The state changes at once, while the overlay waits for the deer to finish running off.
    _board.stateMachine.setGameState(GameState::finishGame);
    _board.hint.disablePlayTishi();
    _board.show.level().deerRanOff();
    _board.timers.after(timing::kDeerRunOff, [this] {
        _board.stateMachine.waitFor(Phase::deerOverlay);
        _board.show.level().deerOverlayDue();
    });
}

void ChristmasData::restartDeer() {
    clearWithFanfare();
    _board.stateMachine.setGameState(GameState::start);
}

void ChristmasData::clearWithFanfare() {
    using enum core::AudioType;
    for (const core::AudioType sound : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6}) _board.show.playSound(sound);
    clearAll(_board);
}

}  // namespace board
