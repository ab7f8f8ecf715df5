#pragma once

#include <optional>

#include "board/matching/run.h"

namespace board {

enum class MatchType {
    notMatch = -1,
    normalMatch = 0,
    superAndNotSuper = 2,
    crossAndCross = 3,
    crossAndLine = 4,
    lineAndLine = 5,
    superAndSuper = 6,
    notsuperAndSuper = 7,
};

/// A swap that counts as a move.
struct Swap {
    MatchType type = MatchType::notMatch;
    /// Where the dragged piece is now, and where it came from.
    Cell moved;
    Cell other;
};

/// What a drag would do, before anything falls.
struct SwapPreview {
    MatchType type = MatchType::notMatch;
    /// For a normalMatch: the runs through the cell dragged into and through the cell left.
    std::optional<Run> movedRun;
    std::optional<Run> otherRun;

    bool isLegal() const { return type != MatchType::notMatch; }
};

/// The combination that two pieces make when they are swapped, if any.
std::optional<MatchType> getCombination(const Piece& dragged, const Piece& other);

/// Tests the drag from `from` to `to`, which may be any cells, and changes nothing.
SwapPreview previewSwap(const Grid& grid, Cell from, Cell to);

}  // namespace board
