#pragma once

#include <array>
#include <vector>

#include "board/cell.h"

namespace board {

struct Board;

/// What acts between two moves, in the order of acting. Up to the deer all act together; the rest one at a time.
enum class Factor { rat, grass, spidernetwhite, swamp, deer, hamster, streak, balloon, octopus, catstone, movescreen };

enum class ModeState {
    disable,  ///< Has not been on the board.
    doing,    ///< Acts when its turn comes.
    done,
    wait,  ///< Has started, and says itself when it is done.
};

/// The obstacle phase: knows which kinds are due, and starts them in their order.
class GameFactorModel {
public:
    static constexpr int kFactorCount = static_cast<int>(Factor::movescreen) + 1;

    explicit GameFactorModel(Board& board) : _board(board) {}

    ModeState getModeState(Factor factor) const { return _mode[static_cast<int>(factor)]; }
    void setModeState(Factor factor, ModeState state) { _mode[static_cast<int>(factor)] = state; }
    /// The behaviour is done when `seconds` have passed.
    void finishAfter(Factor factor, double seconds);

    /// Puts every kind that is in the window into `state`.
    void initMode(ModeState state);
    /// After a swap: every kind that is or has been on the board is due.
    void resetModeState();
    /// Cat stones and octopuses are due, since hits may have set them off.
    void resetMultipleMode();
    /// The window of a tall board is due for its check.
    void armScroll();

    /// Starts what is next. True when nothing is due or acting any more.
    bool checkMode();
    bool isModeAllDone() const;

    /// A rat or a deer has moved a piece into this cell.
    void recordReMatch(Cell cell);
    /// Looks for runs through every cell recorded in this level, the oldest first, and lets the board refill.
    void checkRatReMatch();

private:
    bool isPresent(Factor factor) const;
    bool checkTogether();
    bool checkOneByOne();
    void play(Factor factor);

    Board& _board;
    std::array<ModeState, kFactorCount> _mode{};
    std::vector<Cell> _reMatchArray;
};

}  // namespace board
