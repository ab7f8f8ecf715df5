/*
 * Follows pieces over the board to find cells that stay empty, carrots that can't get out and
 * falls that never end. The single step is fallsTo; reachableFrom widens it to a flood fill, which
 * the feeding check starts from all spawn cells at once and the carrot check from one cell at a
 * time.
 */
#include <algorithm>
#include <optional>

#include "board/grid/geometry.h"
#include "levels/check/rules.h"

namespace levels {
namespace {

using board::Cell;
using board::Direction;
using board::Portal;
using core::Obs;

bool isExtraSpawn(const Review& review, Cell cell) {
    return std::ranges::count(review.config.fall, cell) > 0;
}

bool isSpawn(const Review& review, Cell cell) {
    const bool isPortalExit = std::ranges::count(review.config.connect, cell, &Portal::exit) > 0;
    // The top row spawns by itself, except where a portal already delivers. An extra spawn cell
    // counts wherever it lies.
    return isExtraSpawn(review, cell) || (cell.y == review.config.height - 1 && !isPortalExit);
}

/// The cell that a piece falls into from `cell`.
std::optional<Cell> fallsTo(const Review& review, Cell cell) {
    const auto portal = std::ranges::find(review.config.connect, cell, &Portal::entry);
    // The portal is asked first, so a piece on an entry never falls to the cell below it.
    if (portal != review.config.connect.end()) return portal->exit;
    const Cell below = cell + Direction::DOWN;
    return review.isOpen(below) && !isExtraSpawn(review, below) ? std::optional(below) : std::nullopt;
}

/// The cells that a piece can come to from those in `open` by falling and sliding, and by being swapped if `bySwaps`.
std::set<Cell> reachableFrom(const Review& review, std::vector<Cell> open, bool bySwaps) {
    std::set<Cell> reached(open.begin(), open.end());
    const auto visit = [&](Cell cell) {
        // Only a cell that is new to the set is queued, so the fill ends even where portals or
        // swaps lead back.
        if (review.isOpen(cell) && reached.insert(cell).second) open.push_back(cell);
    };
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        if (const auto next = fallsTo(review, cell)) visit(*next);
        for (const Direction slope : {Direction::DOWNLEFT, Direction::DOWNRIGHT}) visit(cell + slope);
        for (const Direction side : board::kBase4) {
            if (bySwaps) visit(cell + side);
        }
    }
    return reached;
}

void checkPortals(Review& review) {
    const std::size_t cells = review.openCells().size();
    for (const auto& [entry, exit] : review.config.connect) {
        review.require(!review.isOpen(entry + Direction::DOWN), "the portal entry {} is not above a hole",
                       nameOf(entry));
        review.require(!review.isOpen(exit + Direction::UP), "the portal exit {} is not under a hole", nameOf(exit));
        std::optional<Cell> cell = entry;
        // A path that ends passes each open cell at most once. With 81 open cells the loop takes
        // up to 82 steps, so a piece that is still falling after them must be going round.
        for (std::size_t steps = 0; cell && steps <= cells; ++steps) cell = fallsTo(review, *cell);
        review.require(!cell, "pieces fall through the portal {} for ever", nameOf(entry));
    }
}

void checkBelts(Review& review) {
    std::set<Cell> fed;
    for (const board::Placement& belt : review.placed(Obs::streak)) {
        // The count is the number of the cell that the belt feeds, counted row by row: with width
        // 9, 20 is (2, 2).
        fed.insert({belt.count % review.config.width, belt.count / review.config.width});
    }
    // Every belt cell must be fed and nothing else. If two belts feed the same cell, another one
    // goes without, and the sets differ.
    review.require(fed == review.cellsOf(Obs::streak), "its belts are not closed rings");
}

void checkEveryCellIsFed(Review& review) {
    std::vector<Cell> spawns = review.openCells();
    std::erase_if(spawns, [&](Cell cell) { return !isSpawn(review, cell); });
    // Swaps are left out, because a cell must fill without the player's help.
    const std::set<Cell> fed = reachableFrom(review, spawns, false);
    for (const Cell cell : review.openCells())
        review.require(fed.contains(cell), "no new piece can reach {}", nameOf(cell));
}

void checkCarrotsCanLeave(Review& review) {
    const std::set<Cell> placed = review.cellsOf(Obs::carrot);
    // With a target of 5 and 3 placed, the other 2 have to fall in, so every spawn cell becomes a
    // possible start too.
    const bool moreCome = review.targetOf(Obs::carrot) > std::ssize(placed);
    for (const Cell start : review.openCells()) {
        if (!placed.contains(start) && !(moreCome && isSpawn(review, start))) continue;
        // Here swaps count, since the player can move a carrot sideways or up to bring it to an
        // exit.
        const std::set<Cell> reached = reachableFrom(review, {start}, true);
        const bool leaves = std::ranges::any_of(review.config.box, [&](Cell exit) { return reached.contains(exit); });
        review.require(leaves, "a carrot in {} can't reach an exit", nameOf(start));
    }
}

}  // namespace

void checkFlow(Review& review) {
    checkPortals(review);
    checkBelts(review);
    checkEveryCellIsFed(review);
    checkCarrotsCanLeave(review);
}

}  // namespace levels
