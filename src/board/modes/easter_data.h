#pragma once

#include <optional>
#include <vector>

#include "board/cell.h"

namespace board {

struct Board;

/// During the Easter event a normal level hides a few eggs, which come out of cleared pieces as its moves are spent.
class EasterData {
public:
    explicit EasterData(Board& board);

    bool isEnabled() const { return _isEnabled; }
    /// The display counts eggs, unless the raging ox has that place.
    bool hasCounter() const;
    int getEggs() const { return _found; }
    /// A piece in `cell` was cleared: the next egg comes out of it, if it is due.
    void offerEgg(Cell cell);

private:
    struct Egg {
        /// The share of the moves that must be spent.
        double threshold;
        /// The seconds that must have passed since the egg before.
        double gap;
    };

    bool needEasterEggSHow() const;

    Board& _board;
    bool _isEnabled;
    /// The next one is the last.
    std::vector<Egg> _hidden;
    std::optional<int> _timeStamp;
    int _found = 0;
};

}  // namespace board
