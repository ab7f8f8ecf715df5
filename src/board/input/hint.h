#pragma once

#include <optional>

namespace board {

struct Board;

/// Shows a move to a player who has waited for a while.
class Hint {
public:
    explicit Hint(Board& board) : _board(board) {}

    /// Counts down on a gated step, and shows the hint when its time has come.
    void update();
    void resetPlayTishi();
    void disablePlayTishi() { _checkTishi.reset(); }
    /// Ends a hint that is showing, and stops the countdown.
    void stopRemind();

private:
    void playTishiAnimation();

    Board& _board;
    std::optional<double> _checkTishi;
    bool _isShown = false;
};

}  // namespace board
