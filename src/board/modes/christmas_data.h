#pragma once

namespace board {

struct Board;

/// A Christmas level: four rounds of moves, the last without limit, each with more deer to catch before one runs off.
/// On any other level it does nothing.
class ChristmasData {
public:
    explicit ChristmasData(Board& board) : _board(board) {}

    /// The moves that the current round starts with.
    int getCurrentMove() const;
    /// In the later rounds deer climb two cells and are worth two hats.
    bool isDoubleCount() const;
    /// False from the end of a round to the first deer of the next.
    bool isCollectEnable() const { return _enbaleCollect; }

    /// At the end of a fill after the deer's turn: adds deer, or starts the next round if the moves are spent.
    void initDeer();
    /// Announces a round that has just started, if there is one, and clears the board for it.
    void dealDeerUpgrade();
    /// A deer has run off.
    void deerOver();
    /// The player has paid to go on.
    void restartDeer();

private:
    void dealDeerMoveChange();
    void showDeerGuide();
    void clearWithFanfare();

    Board& _board;
    int _deerRound = 1;
    bool _enbaleCollect = true;
    bool _isNeedUpgrade = false;
    bool _isTipShown = false;
};

}  // namespace board
