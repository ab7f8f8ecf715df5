/*
 * Leads a round from the settling of the board to the player's next turn or the end of the level.
 * After a match it waits for the obstacle modes and the fill, makes sure that a move exists, then
 * decides whether the level is over. A win goes to the bonus rush, a loss to the offer of more
 * moves, and anything else back to start. States it does not handle itself are passed to
 * bonusRush, and waiting states do nothing there, which keeps delayed steps from being started
 * twice.
 */
#include "board/flow/state_machine.h"

#include "board/board.h"
#include "board/flow/level_end.h"
#include "board/matching/move_search.h"
#include "board/matching/reshuffle.h"

namespace board {

using enum GameState;

Phase StateMachine::getPhase() const {
    // A phase set through waitFor takes precedence over the game state.
    if (_waitingFor != Phase::busy) return _waitingFor;
    return _gameState == start && _board.controller.isTouchEnabled() ? Phase::playersTurn : Phase::busy;
}

void StateMachine::beganFall() {
    const Grid& grid = _board.grid;
    const bool hasGaps = grid.window().find([&](Cell cell) { return grid.getObjInfo(cell).isNULL(); }).has_value();
    // A board with empty cells waits the usual time before pieces fall; a full one starts at once.
    _board.stateConfig.setFillDelay(hasGaps ? timing::fill::kAfterMatch : timing::fill::kAtOnce);
    _board.factors.initMode(ModeState::done);
    _board.factors.armScroll();
    _board.show.level().playBegan();
}

void StateMachine::checkGameState(bool settled) {
    switch (_gameState) {
        case checkAfterMatch:
            if (settled && _board.factors.checkMode()) _gameState = checkAfterMatchDone;
            break;
        case checkAfterMatchDone:
            // Checked apart from the previous state because modes, once begun, may take several
            // steps, and a compliment may still be showing.
            if (_board.factors.isModeAllDone() && _board.stateConfig.isEnableFillDone()) {
                _gameState = GameState::checkDeath;
            }
            break;
        case GameState::checkDeath: checkDeath(); break;
        case GameState::gameOverCheck: gameOverCheck(); break;
        case checkEndBuy: offerEndBuy(); break;
        case gameOver: waitForGameOver(); break;
        default: _board.bonusRush.update(_gameState); break;
    }
}

void StateMachine::resetFillDoneState() {
    // Reached when a fill ends. From start this means that pieces moved, so the whole chain of
    // checks begins again; states not listed keep their course.
    switch (_gameState) {
        case start: _gameState = checkAfterMatch; break;
        case waitIce: _board.dungeonData.giveFishBonusAndClearPool(); break;
        case waitPool: _board.dungeonData.changeToNext(); break;
        case water: _gameState = gameOver; break;
        default: break;
    }
}

bool StateMachine::isWon() const {
    // Other modes cannot be won by targets and end when the moves run out.
    return _board.mode == LevelMode::normal && _board.statisticConfig.achiveTarget();
}

bool StateMachine::isGameOver() const {
    // A connected pool holds off the end even when the targets are met or no moves are left.
    return !_board.isGuide && (isWon() || _board.moves.isSpent()) && !_board.dungeonData.isPoolConnected();
}

bool StateMachine::checkGameOver() {
    if (!isGameOver()) return false;
    StatisticConfig& statistics = _board.statisticConfig;
    // Not a mere query: it records the outcome, and a win may also raise the score to the first
    // star.
    statistics.setVictory(isWon());
    if (isWon() && statistics.raiseToFirstStar()) _board.show.hud().scoreRaised(statistics.getCurScore());
    return true;
}

void StateMachine::checkDeath() {
    // A tutorial board is never reshuffled, whether or not it has a move.
    if (deathCheck(_board.grid) || _board.isGuide) {
        _gameState = GameState::gameOverCheck;
    } else {
        reArrangeWithAnimation(_board, ReArrangeKind::ShowNoMove);
    }
}

void StateMachine::gameOverCheck() {
    // Tutorial boards stay in this state; the level is not judged here.
    if (_board.isGuide) return;
    const bool over = checkGameOver();
    const RagingOxData& ox = _board.ragingOxData;
    // An ox that is still in the air may fill the meter.
    if (over && ox.isRagingOxEnable() && !_board.stateConfig.isFlyFinished()) return;
    // An ox that can fire gets its turn before the level ends, so the round is closed as if play
    // went on.
    if (over && !ox.canFireByItself()) return dealGameOver();
    dealGameNotOver(over);
}

void StateMachine::dealGameOver() {
    if (_board.statisticConfig.isVictory()) {
        // The meter stops collecting before the rush, whose blasts could otherwise fill it.
        _board.ragingOxData.disableCollect();
        _board.bonusRush.showEndGameBonus();
    } else {
        // A loss is not final yet: the player is first offered moves.
        _gameState = checkEndBuy;
    }
    _board.hint.stopRemind();
}

void StateMachine::dealGameNotOver(bool over) {
    // The water sequence replaces the usual end of the round, so touch is not enabled here.
    if (_board.dungeonData.isPoolConnected()) return _board.dungeonData.showBonusWater(true);
    showCommonRoundEnd();
    // Comes after the common end, which sets the state to start; the ox then fires from an
    // ordinary turn.
    if (over) _board.ragingOxData.fireByItself();
}

void StateMachine::showCommonRoundEnd() {
    _gameState = start;
    _board.controller.setTouchEnabled(true);
    _board.hint.resetPlayTishi();
    for (const Cell cell : _board.grid.window()) {
        const Piece& piece = _board.grid.getObjInfo(cell);
        if (piece.type == Obs::fish) _board.show.pieces().fishShakes(piece);
    }
    _board.ragingOxData.checkRagingGuide();
    _board.christmasData.dealDeerUpgrade();
}

void StateMachine::offerEndBuy() {
    // Set before the timer, so that the next step does not make the offer again.
    _gameState = waitEndBuy;
    _board.timers.after(timing::kEndBuyPause, [this] {
        waitFor(Phase::endBuy);
        _board.controller.setTouchEnabled(true);
        _board.show.level().endBuyDue();
    });
}

void StateMachine::buyMoveFinish() {
    _board.moves.addMoveCount(kExtraMoves, MoveChange::shine);
    _board.moves.useItem();
    _board.hint.resetPlayTishi();
    // Play goes on directly from start, without another check of the board.
    _gameState = start;
}

void StateMachine::endDeadBoard() {
    // A board without moves may still have met its targets, and then gets its bonus rush; being
    // merely out of moves is not enough.
    if (checkGameOver() && isWon()) return dealGameOver();
    forceEndGame();
}

void StateMachine::forceEndGame() {
    _board.controller.disableTool();
    _board.controller.setTouchEnabled(false);
    // Fish mode plays the rush even on a forced end; the others go straight to the end screen.
    if (_board.mode == LevelMode::fish) {
        _endGame = true;
        _board.bonusRush.showEndGameBonus();
    } else {
        _gameState = gameOver;
    }
}

void StateMachine::waitForGameOver() {
    // Leaves gameOver at once, so that the end screen is scheduled a single time.
    _gameState = finishGame;
    _board.controller.setTouchEnabled(false);
    _board.timers.after(timing::kEndScreenPause, [this] {
        // The end screen is shown here only if the dungeon has no ending of its own to play.
        if (!_board.dungeonData.playOutEnd()) showEndLayer(_board);
    });
}

}  // namespace board
