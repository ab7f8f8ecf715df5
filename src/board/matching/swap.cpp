/*
 * Decides what a drag between two cells would do, with combinations of pieces taking precedence
 * over runs; a swap that gives neither is not legal.
 */
#include "board/matching/swap.h"

#include "board/grid/grid.h"

namespace board {

std::optional<MatchType> getCombination(const Piece& dragged, const Piece& other) {
    if (dragged.isSuper() && other.isSuper()) return MatchType::superAndSuper;
    if (dragged.isSuper() && other.isAnimal()) return MatchType::superAndNotSuper;
    if (dragged.isAnimal() && other.isSuper()) return MatchType::notsuperAndSuper;
    // A line or a cross with an ordinary animal is no combination, so that swap needs a run like
    // any other.
    if (!dragged.isSpecial() || !other.isSpecial()) return std::nullopt;
    if (dragged.isCross() && other.isCross()) return MatchType::crossAndCross;
    return dragged.isCross() || other.isCross() ? MatchType::crossAndLine : MatchType::lineAndLine;
}

SwapPreview previewSwap(const Grid& grid, Cell from, Cell to) {
    if (!grid.isSwappable(from) || !grid.isSwappable(to)) return {};
    if (!isAdjoined(from, to) || grid.isPairBlocked(from, to)) return {};
    if (const auto combination = getCombination(grid.getObjInfo(from), grid.getObjInfo(to))) return {*combination};

    // The dragged piece is tested at `to`, where it would land, and the other one at `from`.
    SwapPreview preview{.movedRun = findRunAfterSwap(grid, to, from), .otherRun = findRunAfterSwap(grid, from, to)};
    if (preview.movedRun || preview.otherRun) preview.type = MatchType::normalMatch;
    return preview;
}

}  // namespace board
