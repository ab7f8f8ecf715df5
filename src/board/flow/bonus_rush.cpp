/*
 * Runs the finale as a chain of game states, advanced by update and by timers. Specials already on
 * the board are fired first, then the moves left are spent one by one on new specials, and those
 * are fired in a second round. After that the obstacles get a last turn if their modes are not
 * finished, and the state ends at gameOver. Firing works by queueing detonations in the pipeline
 * and waiting for the fill to come to rest.
 */
#include "board/flow/bonus_rush.h"

#include "board/board.h"
#include "board/clearing/overlay_damage.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"
#include "board/scores.h"

namespace board {

void BonusRush::showEndGameBonus() {
    _board.stateMachine.setGameState(GameState::checkBonus);
    _board.show.effects().rushBannerShown();
    _board.show.playSound(core::AudioType::bonus);
    _board.timers.after(timing::kRushRearm, [this] { _board.factors.resetMultipleMode(); });
    _board.timers.after(timing::kRushBanner, [this] { _board.stateMachine.setGameState(GameState::bonusOver); });
}

void BonusRush::update(GameState state) {
    // Called for its effect: specials that land during the cascade are queued too. The answer
    // comes from the fill, which stays busy until the board has settled.
    const auto hasFiredAll = [this] {
        runGameOver();
        return _board.stateConfig.isEnableFillDone();
    };
    switch (state) {
        case GameState::bonusOver: return runGameOver() ? startSpending() : startFiring(GameState::checkRunGameOver);
        case GameState::checkRunGameOver:
            if (hasFiredAll()) startSpending();
            return;
        case GameState::checkRunBonus: return dealRunBonus();
        case GameState::bonusOverAgain:
            return runGameOver() ? giveObstaclesLastTurn() : startFiring(GameState::checkRunGameOverAgain);
        case GameState::checkRunGameOverAgain:
            if (hasFiredAll()) giveObstaclesLastTurn();
            return;
        case GameState::finalMatch:
            if (hasFiredAll()) finalMatch();
            return;
        default: return;
    }
}

/// Queues every special that has landed. True if there is none to wait for.
bool BonusRush::runGameOver() {
    bool isDone = true;
    for (const Cell cell : _board.grid.window()) {
        StructObjInfo& slot = _board.grid.getObjInfo(cell);
        // A special still falling is left for a later step, and the mark keeps one that is already
        // queued from being queued again.
        if (slot.isSpecial() && slot.fillDone && !slot.toSetOff) {
            slot.toSetOff = true;
            _board.pipeline.queueDetonation(slot);
            // A special that a lock has saved comes up again just as the board settles, and needs a fill of its own.
            if (_board.stateConfig.isFillIdle()) _board.stateConfig.setFillDelay(timing::fill::kAfterMatch);
        }
        // A slot chosen for a bonus counts as pending even before its special has appeared.
        if (slot.justMatch > 0 || slot.isBonus) isDone = false;
    }
    return isDone && !_board.pipeline.hasQueuedDetonations();
}

void BonusRush::startFiring(GameState next) {
    // The firing states end once the fill is idle, so one is started here; otherwise they could
    // end before anything had gone off.
    _board.stateConfig.setFillDelay(timing::fill::kAfterMatch);
    _board.pipeline.setSpecialEffectCounter(timing::kFirstDetonation);
    _board.stateMachine.setGameState(next);
}

void BonusRush::startSpending() {
    _counter = timing::kFirstRushStep;
    _board.stateMachine.setGameState(GameState::checkRunBonus);
}

void BonusRush::dealRunBonus() {
    // With no counter the spending is over and the timer below is pending; going on would start it
    // again.
    if (!_counter) return;
    if (*_counter > 0) {
        *_counter -= timing::kTick;
        return;
    }
    // With 3 moves left, three steps each spend one, and the fourth finds none and ends the
    // spending.
    const bool hasMoves = !_board.moves.isSpent();
    _board.show.hud().bonusTimeChanged(hasMoves);
    if (hasMoves) {
        _board.moves.addMoveCount(-1, MoveChange::plain);
        showRunBonusPair();
        _counter = timing::kNextRushStep;
    } else {
        _counter.reset();
        _board.timers.after(timing::kRushEnd, [this] { _board.stateMachine.setGameState(GameState::bonusOverAgain); });
    }
}

void BonusRush::showRunBonusPair() {
    auto candidates = _board.slotsWhere([](auto& slot) { return slot.isNormal() && !slot.isHat() && !slot.isBonus; });
    // Plain animals are preferred; specials and hats are used up only when there are no others. If
    // this list is empty as well, the move is spent without a flight or points.
    if (candidates.empty()) candidates = _board.slotsWhere([](auto& slot) { return slot.isAnimal() && !slot.isBonus; });
    if (candidates.empty()) return;

    StructObjInfo& slot = *_board.random.pick(candidates);
    // Set before the flight, so that the next step does not pick the same slot while this one is
    // on its way.
    slot.isBonus = true;
    _board.show.effects().bonusFlight(BonusSource::moveCounter, slot.position);
    // The reference is to the slot, which must outlive the flight; whatever piece it holds on
    // landing is the one changed.
    _board.timers.after(timing::kBonusFlight, [this, &slot] {
        unLock(_board, slot.cell);
        setArrowType(_board, slot, randomSpecial(_board.random), Fanfare::none);
        pushScoreInfo(_board, slot.cell, scores::kBonusMove, slot.type);
    });
}

void BonusRush::giveObstaclesLastTurn() {
    _board.stateMachine.setGameState(_board.factors.checkMode() ? GameState::gameOver : GameState::finalMatch);
}

void BonusRush::finalMatch() {
    if (!_board.factors.checkMode()) return;
    // Leaves finalMatch at once, so that the next step does not start a second timer.
    _board.stateMachine.setGameState(GameState::wait);
    _board.timers.after(timing::kFinalPause, [this] { _board.stateMachine.setGameState(GameState::gameOver); });
}

}  // namespace board
