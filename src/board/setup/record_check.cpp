/*
 * Tests a level record against the rules that the board's setup and play rely on, and reports the
 * first one broken as a readable error. The checks only read the record and don't depend on one
 * another's results. checkRecord joins those that hold for every record that decodeBoard takes,
 * while the rows under the window and the pages of a fish adventure have checks of their own.
 */
#include "board/setup/record_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "board/gravity/fall_prop_data.h"
#include "board/grid/grid.h"
#include "board/level/level_words.h"
#include "core/numbers.h"

namespace board {
namespace {

using core::Error;
using core::Result;
using enum Obs;

/// The kinds besides animals that may come into being during play.
bool isLoosePiece(Obs type) {
    return type == special || type == changeBall || type == gamecoin || type == rat || type == carrot;
}

// For an animal the count is its arrow type, with cross as the highest.
bool isCountValid(Obs type, int count) {
    if (core::isAnimal(type)) return count <= core::toInt(ArrowType::cross);
    switch (type) {
        case randomtype:
        case animalrandom:
        case empty:
        case line:
        // These kinds accept any number here. A belt's count, for one, is the index of the cell it
        // leads to.
        case streak: return true;
        case grass: return count >= 1 && count <= kGrassBottle;
        case catstone: return count >= kCatStoneCharged && count <= kCatStoneFull;
        case spidernetwhite: return count >= 1 && count <= kWebWithSpider;
        case swamp: return count >= 1 && count <= core::toInt(Swamp::halfSunk);
        case octopus: return count >= 1 && count <= kMaxOctopusHits;
        default: return count >= 1;
    }
}

Result<> checkSpawns(const LevelConfig& config) {
    // Summed in 64 bits, so that large shares don't overflow before they are compared.
    std::int64_t sum = 0;
    bool hasAnimal = false;
    for (const auto& [type, percent] : config.fallTypeAndProp) {
        if (!core::isAnimal(type) && type != hat && type != balloon && !isLoosePiece(type)) {
            return Error{fmt::format("'{}' can't spawn", levelWordOf(type))};
        }
        sum += percent;
        // An animal with a share of 0 never spawns, so it doesn't satisfy the rule.
        hasAnimal |= core::isAnimal(type) && percent > 0;
    }
    if (sum != kWholeShare) return Error{fmt::format("the spawn shares add up to {}, not {}", sum, kWholeShare)};
    if (!hasAnimal) return Error{"no animal spawns"};
    return {};
}

Result<> checkHats(const LevelConfig& config) {
    bool hasOutcome = false;
    for (const auto& [type, count, weight] : config.changePossible) {
        const bool isAnimal = core::isAnimal(type) || type == animalrandom;
        const bool isPiece = isAnimal || isLoosePiece(type) || type == cabbage || type == grass;
        // An animal's count is one above its arrow type here, so 1 is tested as arrow type 0. The
        // cat serves for every animal, because animalrandom itself would pass with any count.
        if (!isPiece || count < 1 || !(isAnimal ? isCountValid(cat, count - 1) : isCountValid(type, count))) {
            return Error{fmt::format("a hat can't turn into that '{}'", levelWordOf(type))};
        }
        // An outcome with no weight is allowed, but can't be the only one.
        hasOutcome |= weight > 0;
    }
    const auto isHat = [](Obs type) { return type == hat || type == hatrandom || core::isHatAnimal(type); };
    // Hats may come from the spawns or lie on the board from the start. A record with neither
    // needs no outcomes.
    const bool hasHats = std::ranges::any_of(config.fallTypeAndProp, isHat, &FallShare::type) ||
                         std::ranges::any_of(config.obstruct, isHat, &Placement::type);
    if (hasHats && !hasOutcome) return Error{"nothing says what its hats turn into"};
    return {};
}

Result<> checkCounts(const LevelConfig& config) {
    for (const auto* list : {&config.obstruct, &config.ground}) {
        for (const auto& [type, count, cell] : *list) {
            if (isCountValid(type, count)) continue;
            return Error{
                fmt::format("the {} at {},{} can't have the count {}", levelWordOf(type), cell.x, cell.y, count)};
        }
    }
    return {};
}

// Each belt must be alone on its cell and be the successor of exactly one belt. As there are as
// many successors as belts, none can then lead off the belts, and all lie on closed loops. With A
// to B, B to C and C to B, nothing leads to A and two lead to B, so the record is refused. Several
// separate loops pass.
Result<> checkBelts(const LevelConfig& config) {
    // Multisets, since a set would hide a cell that occurs twice.
    std::multiset<Cell> belts;
    std::multiset<Cell> successors;
    for (const Placement& placement : config.ground) {
        if (placement.type != streak) continue;
        belts.insert(placement.cell);
        successors.insert(beltSuccessor(config, placement));
    }
    for (const Cell cell : belts) {
        if (successors.count(cell) != 1 || belts.count(cell) != 1) {
            return Error{fmt::format("the belt at {},{} is not part of one closed loop", cell.x, cell.y)};
        }
    }
    return {};
}

/// Holes, belts and the 2 x 2 blocks each need their cells to themselves.
Result<> checkFixtures(const LevelConfig& config) {
    std::vector<Cell> cells = config.stone;
    for (const Placement& placement : config.ground) {
        if (placement.type == streak) cells.push_back(placement.cell);
        if (placement.type != pool && placement.type != octopus) continue;
        for (const Cell part : kBlockCells) cells.push_back(placement.cell + part);
    }
    // Sorting brings equal cells side by side, so one pass finds a cell that is claimed twice,
    // even by two fixtures of the same kind.
    std::ranges::sort(cells);
    const auto shared = std::ranges::adjacent_find(cells);
    if (shared == cells.end()) return {};
    return Error{fmt::format("a hole, a belt, a pool or an octopus overlaps another at {},{}", shared->x, shared->y)};
}

}  // namespace

// The count numbers the cells row by row from the bottom left. At a width of 9, 23 is column 5 in
// row 2.
Cell beltSuccessor(const LevelConfig& config, const Placement& belt) {
    return {belt.count % config.width, belt.count / config.width};
}

Result<> checkRecord(const LevelConfig& config) {
    for (const auto check : {checkSpawns, checkHats, checkCounts, checkBelts, checkFixtures}) {
        if (Result<> result = check(config); !result) return result;
    }
    return {};
}

Result<> checkRowsUnderWindow(const LevelConfig& config) {
    // With 20 rows and a window of 9 this is 11, so rows 0 to 10 lie below. A board as high as its
    // window has no such rows, and passes.
    const int windowBottom = config.height - kWindowRows;
    for (const auto& [type, count, cell] : config.obstruct) {
        if (type == empty && cell.y < windowBottom) {
            return Error{fmt::format("the empty cell at {},{} lies below the window", cell.x, cell.y)};
        }
    }
    // A portal that leads up from under the first window leads into a window one day, once the window has come down to
    // its exit, and would then empty its entry as soon as the window took a piece from it.
    for (const auto& [entry, exit] : config.connect) {
        // Portals that lead down are fine, as are those that start inside the first window.
        if (entry.y < windowBottom && exit.y > entry.y) {
            return Error{fmt::format("the portal from {},{} leads up from below the window", entry.x, entry.y)};
        }
    }
    return {};
}

Result<> checkFishPage(const LevelConfig& page) {
    const auto has = [&](Obs type) { return std::ranges::count(page.ground, type, &Placement::type) > 0; };
    const auto isDry = [](const Placement& placement) { return placement.type == water && placement.count == 1; };
    // The page has to fill one whole window, as its cells are laid without an offset.
    if (page.width != kWindowRows || page.height != kWindowRows) return Error{"a fish page must be 9 by 9"};
    // Only decodeGame lays belts, through initFallLinks; decodeNextPage doesn't call it.
    if (has(streak)) return Error{"a fish page can't have belts"};
    // Scroll stays on a page while its window holds a pool, so a page without one would be left at
    // the next check.
    if (!has(pool) || std::ranges::none_of(page.ground, isDry))
        return Error{"a fish page needs a pool and a dry channel"};
    return {};
}

}  // namespace board
