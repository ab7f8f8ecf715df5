/*
 * Finds one possible move on a grid without changing it. deathCheck visits the window's cells from
 * the middle outwards and asks findMoveAt about the piece in each, which tries special partners
 * before equal pairs. The first hit ends the search, and an empty result means that neither kind
 * of move was found.
 */
#include "board/matching/move_search.h"

#include "board/grid/grid.h"

namespace board {
namespace {

using enum Direction;

/// Two equal pieces, seen from the searched cell, and the way from the first to the cell that would complete them.
struct Pattern {
    Cell first;
    Cell second;
    Direction toTarget;
};

// The searched cell is one of the pair in each pattern. The last two have a gap with the target
// inside it: {0, 0}, {0, 2}, UP aims at {0, 1}.
constexpr Pattern kPatterns[] = {
    {{0, 0}, {1, 0}, LEFT}, {{1, 0}, {0, 0}, RIGHT}, {{0, 0}, {0, 1}, DOWN},
    {{0, 1}, {0, 0}, UP},   {{0, 0}, {0, 2}, UP},    {{0, 0}, {2, 0}, RIGHT},
};

bool canSwap(const Grid& grid, Cell a, Cell b) {
    return grid.isSwappable(a) && grid.isSwappable(b) && !grid.isPairBlocked(a, b);
}

/// A colour bomb goes with any animal, a line or a cross with any special.
std::optional<PossibleMove> checkMovable(const Grid& grid, const Piece& special) {
    for (const Direction side : kBase4) {
        if (!canSwap(grid, special.cell, special.cell + side)) continue;
        const Piece& other = grid.getObjInfo(special.cell + side);
        if (special.isSuper() ? other.isAnimal() : other.isSpecial()) return PossibleMove{special.cell, other.cell};
    }
    return std::nullopt;
}

std::optional<PossibleMove> checkPairTwoMid(const Grid& grid, const Piece& animal, const Pattern& pattern) {
    const Cell first = animal.cell + pattern.first;
    const Cell second = animal.cell + pattern.second;
    if (!grid.isValid(first) || !grid.isValid(second)) return std::nullopt;
    if (grid.getObjInfo(first).type != grid.getObjInfo(second).type) return std::nullopt;

    const Cell target = first + pattern.toTarget;
    const bool inRow = first.y == second.y;
    const Direction sides[] = {inRow ? UP : LEFT, inRow ? DOWN : RIGHT, pattern.toTarget};
    // The neighbour on the side of `first` is left out, as it belongs to the pair. With a gap,
    // target + toTarget is `second` itself, which the test on `source` rules out.
    for (const Direction side : sides) {
        const Cell source = target + side;
        if (source != second && grid.validPair(source, animal.type) && canSwap(grid, source, target)) {
            return PossibleMove{first, second, source};
        }
    }
    return std::nullopt;
}

std::optional<PossibleMove> findMoveAt(const Grid& grid, const Piece& piece) {
    if (piece.isSpecial()) {
        if (const auto move = checkMovable(grid, piece)) return move;
    }
    // A special without a partner gets this far too, since one that is also an animal can still
    // belong to an equal pair.
    if (!piece.isAnimal()) return std::nullopt;
    for (const Pattern& pattern : kPatterns) {
        if (const auto move = checkPairTwoMid(grid, piece, pattern)) return move;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PossibleMove> deathCheck(const Grid& grid) {
    const Area window = grid.window();
    const int cells = window.width * window.height;
    const int middle = (cells - 1) / 2;
    for (int i = 0; i < cells; ++i) {
        // Even steps go down from the middle and odd ones up, so each index comes up once: 9 cells
        // give 4, 5, 3, 6, 2, 7, 1, 8, 0.
        const int index = i % 2 == 0 ? middle - i / 2 : middle + (i + 1) / 2;
        const Cell cell{window.left + index % window.width, window.bottom + index / window.width};
        if (const auto move = findMoveAt(grid, grid.getObjInfo(cell))) return move;
    }
    return std::nullopt;
}

}  // namespace board
