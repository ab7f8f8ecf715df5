#pragma once

#include "board/listeners/audience.h"

namespace board {

/// What bought moves, a cleared balloon and a finished fish page each add.
inline constexpr int kExtraMoves = 5;

/// The moves left and spent, and whether the player had help.
class MoveBudget {
public:
    MoveBudget(Audience& show, int moves) : _show(show), _move(moves) {}

    int getMoveCount() const { return _move; }
    bool isSpent() const { return _move <= 0; }
    void setMoveCount(int moves, MoveChange change) {
        _move = moves;
        updateMove(change);
    }
    void addMoveCount(int delta, MoveChange change) { setMoveCount(_move + delta, change); }
    /// Adds moves that the label shows only at the next updateMove.
    void addUnshown(int delta) { _move += delta; }
    void updateMove(MoveChange change) { _show.hud().movesChanged(_move, change); }

    /// A swap has matched.
    void spendOnSwap() {
        ++_moveUsed;
        addMoveCount(-1, MoveChange::plain);
    }
    int getUsedMove() const { return _moveUsed; }

    void useItem() { _itemUsed = true; }
    bool isItemUsed() const { return _itemUsed; }

private:
    Audience& _show;
    int _move;
    int _moveUsed = 0;
    bool _itemUsed = false;
};

}  // namespace board
