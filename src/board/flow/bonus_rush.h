#pragma once

#include <optional>

#include "board/flow/state_machine.h"

namespace board {

/// The finale of a level: the specials on the board go off, each move left becomes another, and those go off too.
class BonusRush {
public:
    explicit BonusRush(Board& board) : _board(board) {}

    /// Shows the banner, after which the rush begins.
    void showEndGameBonus();
    /// One step in any of the states of the rush; nothing in the others.
    void update(GameState state);

private:
    bool runGameOver();
    void startFiring(GameState next);
    void startSpending();
    void dealRunBonus();
    void showRunBonusPair();
    void giveObstaclesLastTurn();
    void finalMatch();

    Board& _board;
    /// The time until the next move is spent; none when all are.
    std::optional<double> _counter;
};

}  // namespace board
