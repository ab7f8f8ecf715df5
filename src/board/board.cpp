/*
 * Sets up the state of a level and runs its step. A step advances the timers, deals with hits,
 * blasts and swaps, lets pieces fall, and only then has the state machine judge the game.
 * passGate() holds some of these parts back to a slower beat, and what settle() finds goes to the
 * state machine within the same step.
 */
#include "board/board.h"

#include "board/clearing/clearing.h"
#include "board/matching/matching.h"
#include "board/obstacles/swamps.h"
#include "board/specials/blasts.h"
#include "board/specials/combinations.h"

namespace board {

// Members are set up in the order of their declaration, not of this list, and some need earlier
// ones: random takes its seed from facts, and in christmas mode moves asks christmasData for its
// count. Moving a declaration can break this.
Board::Board(BoardSetup setup)
    : config(std::move(setup.config)),
      facts(setup.facts),
      mode(setup.mode),
      isGuide(setup.isGuide),
      random(facts.seed),
      grid(config.width, config.height),
      dungeonData(*this, std::move(setup.laterPages)),
      moves(show, mode == LevelMode::christmas ? christmasData.getCurrentMove() : config.move) {}

// The order of these steps decides how games turn out; the recorded replays guard it.
void Board::updateFrame() {
    timers.advance();
    const bool isGated = passGate();

    scroll.checkPositionMatch();
    dungeonData.checkWaterAndPoolState();
    pipeline.dealNextUpdateFunc();
    pipeline.dealSpecialEffectCounter();
    dealAreaEffect(*this);
    if (isGated) dealClearSingleObjArray(*this);
    dealSpecialArray(*this);
    colourBombs.fiveMatchConnect();
    if (const auto swap = controller.getMatchedResultAndClearState()) checkFirstMatch(*this, *swap);

    stateConfig.dealFillDelay();
    if (stateConfig.isFillEnable() && !isGuide) gravity.dealFallDownAndFill();
    // While the gate is shut, settle() is not even called, and the state machine is told that the
    // board has not settled.
    const bool settled = isGated && settle();

    stateConfig.dealNextAudio();
    stateMachine.checkGameState(settled);
    if (isGated) hint.update();
    fishBottle.update();
}

bool Board::passGate() {
    _updateDt += timing::kTick;
    if (_updateDt <= timing::kGate) return false;
    // Starts again from zero and drops the excess: a gate of 2.5 ticks would open on every third
    // step.
    _updateDt = 0;
    return true;
}

/// Looks for cascades, and ends the fill once the board is still.
bool Board::settle() {
    if (!checkAllFillDoneAndSecondMatch(*this)) return false;
    // Without a fill to end, the board still counts as settled, and only the closing steps are
    // left out.
    if (stateConfig.isFillEnable()) {
        checkFallDoneSwamp(*this);
        stateConfig.endCascade();
        christmasData.initDeer();
        stateMachine.resetFillDoneState();
    }
    return true;
}

}  // namespace board
