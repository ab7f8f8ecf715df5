#pragma once

#include "board/phase.h"

namespace board {

struct Board;

enum class GameState {
    start = 0,  ///< Waiting for a swap, or cascading after one.
    checkAfterMatch = 1,
    checkAfterMatchDone = 2,
    checkDeath = 4,
    checkBonus = 6,
    checkRunBonus = 7,
    checkEndBuy = 8,
    checkRunGameOver = 10,
    bonusOver = 11,
    checkRunGameOverAgain = 12,
    gameOver = 13,
    bonusOverAgain = 14,
    waitEndBuy = 15,
    finishGame = 16,  ///< The machine rests while something else runs its course.
    waitRearrange = 17,
    waitIce = 21,
    waitPool = 23,
    water = 25,
    finalMatch = 27,
    wait = 28,
    gameOverCheck = 29,
};

/// Leads a level from one settled board to the next: obstacles, dead board, game over, and on to the end screen.
class StateMachine {
public:
    explicit StateMachine(Board& board) : _board(board) {}

    GameState getGameState() const { return _gameState; }
    void setGameState(GameState state) { _gameState = state; }
    Phase getPhase() const;
    /// Says what the level waits for from outside; Phase::busy for nothing.
    void waitFor(Phase phase) { _waitingFor = phase; }

    /// Starts play with the first fall.
    void beganFall();
    /// One step of the machine. `settled` is true only on a step whose settle test passed.
    void checkGameState(bool settled);
    /// The board has settled after a fill.
    void resetFillDoneState();

    bool isGameOver() const;
    /// As isGameOver, but also records the victory or defeat, and lifts a winning score to the first star.
    bool checkGameOver();
    /// No reshuffle can give a move: the level ends, as a win if its targets are met.
    void endDeadBoard();
    void forceEndGame();
    /// A fish adventure was ended by force.
    bool isGameEnd() const { return _endGame; }
    void buyMoveFinish();

private:
    bool isWon() const;
    void checkDeath();
    void gameOverCheck();
    void dealGameOver();
    void dealGameNotOver(bool over);
    void showCommonRoundEnd();
    void offerEndBuy();
    void waitForGameOver();

    Board& _board;
    GameState _gameState = GameState::start;
    Phase _waitingFor = Phase::intro;
    bool _endGame = false;
};

}  // namespace board
