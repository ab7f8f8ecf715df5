/*
 * Checks what must hold for a record of any mode, tutorials included: the settings, the spawn
 * shares, and where pieces and overlays lie and with what count. The groups run one after another
 * and none stops the next, so a single review can gather breaches from all of them.
 */
#include <algorithm>
#include <tuple>

#include "board/grid/geometry.h"
#include "board/grid/overlays.h"
#include "board/level/level_words.h"
#include "levels/check/rules.h"

namespace levels {
namespace {

using board::Cell;
using board::levelWordOf;
using board::Placement;
using core::Obs;

// Both ends are allowed counts.
struct CountRange {
    Obs type;
    int least;
    int most;
};

// A kind without a row here has its count accepted as it is, so a new kind with a limit needs a
// row.
constexpr CountRange kCounts[] = {
    {Obs::bubble, 1, 3},         {Obs::cabbage, 1, 4},
    {Obs::grass, 1, 2},          {Obs::rat, 1, 3},
    {Obs::fish, 1, 3},           {Obs::ice, 1, 3},
    {Obs::hamster, 1, 3},        {Obs::catstone, 1, 4},
    {Obs::spidernetwhite, 1, 2}, {Obs::spidernet, 1, 1},
    {Obs::water, 1, 2},          {Obs::swamp, 1, 3},
    {Obs::carrot, 1, 1},         {Obs::gamecoin, 1, 1},
    {Obs::changeBall, 1, 1},     {Obs::animalrandom, 1, 1},
    {Obs::randomtype, 1, 1},     {Obs::pool, 1, 1},
    {Obs::line, 1, 4},           {Obs::octopus, 1, board::kMaxOctopusHits},
};

void checkSettings(Review& review) {
    const auto& [one, two, three] = review.config.starScore;
    // Equal scores fail as well: 100, 200, 300 pass, but 100, 100, 300 do not.
    review.require(0 < one && one < two && two < three, "the star scores do not rise from above 0");
    review.require(review.config.move > 0, "it has no moves");

    const auto& targets = review.config.target;
    review.require(targets.size() == 1 || (targets.size() == 2 && targets[0].type != targets[1].type),
                   "it needs one target, or two of different kinds");
    for (const auto& [type, count] : targets) review.require(count > 0, "the {} target is 0", levelWordOf(type));
}

void checkSpawns(Review& review) {
    constexpr int kWhole = 100;
    std::set<Obs> seen;
    int sum = 0;
    for (const auto& [type, percent] : review.config.fallTypeAndProp) {
        const bool canSpawn =
            core::isAnimal(type) || type == Obs::hat || type == Obs::balloon || type == Obs::changeBall;
        review.require(canSpawn, "{} can't be spawned", levelWordOf(type));
        // The insert fails for a kind that was listed before. A share of 0 skips the insert, so a
        // proper share of that kind further on still counts as its first.
        review.require(percent > 0 && seen.insert(type).second, "{} needs one share above 0", levelWordOf(type));
        // Shares that were refused are added as well, so the sum is that of the whole list: 40, 30
        // and 30 make 100.
        sum += percent;
    }
    review.require(sum == kWhole, "the spawn shares add up to {}", sum);
    review.require(!review.hasHats() || !review.config.changePossible.empty(), "it has hats, but no 'hats' line");
}

void checkHolesAreBare(Review& review) {
    const board::LevelConfig& config = review.config;
    // Gathered in a set, so a hole that carries several things is reported once. Overlays enter
    // with their anchor alone; the other cells of a block are tested in checkPlacements.
    std::set<Cell> used(config.fall.begin(), config.fall.end());
    used.insert(config.box.begin(), config.box.end());
    for (const auto& [entry, exit] : config.connect) used.insert({entry, exit});
    for (const Placement& piece : config.obstruct) used.insert(piece.cell);
    for (const Placement& overlay : config.ground) used.insert(overlay.cell);
    for (const Cell cell : used) review.require(!review.isHole(cell), "something stands on the hole {}", nameOf(cell));
}

void checkCount(Review& review, const Placement& item) {
    // Animals share this one range instead of having rows in the table, and 0 is a valid count for
    // them alone.
    constexpr CountRange kAnimal{Obs::none, 0, 3};
    const auto* range = core::isAnimal(item.type) ? &kAnimal : std::ranges::find(kCounts, item.type, &CountRange::type);
    // The search ends here for a kind that has no row.
    if (range == std::end(kCounts)) return;
    review.require(item.count >= range->least && item.count <= range->most, "the {} in {} has count {}",
                   levelWordOf(item.type), nameOf(item.cell), item.count);
}

void checkPlacements(Review& review) {
    std::set<Cell> taken;
    // Pieces and block overlays go through the same set, so a piece under a pool is caught just
    // like two pieces in one cell.
    const auto take = [&](Cell cell) {
        review.require(taken.insert(cell).second, "{} holds two pieces", nameOf(cell));
    };
    for (const Placement& piece : review.config.obstruct) {
        take(piece.cell);
        checkCount(review, piece);
    }

    std::set<std::tuple<Cell, Obs, int>> overlays;
    for (const Placement& overlay : review.config.ground) {
        checkCount(review, overlay);
        // The count of a line tells its side, so lines with counts 1 and 3 may share a cell. For
        // other kinds the count is left out of the key, and the same kind with counts 1 and 2 is a
        // duplicate.
        const int side = overlay.type == Obs::line ? overlay.count : 0;
        review.require(overlays.emplace(overlay.cell, overlay.type, side).second, "{} has {} twice",
                       nameOf(overlay.cell), levelWordOf(overlay.type));
        // Only these two kinds cover a block of cells and keep pieces out of it; other overlays
        // may lie under a piece.
        if (overlay.type != Obs::pool && overlay.type != Obs::octopus) continue;
        for (const Cell step : board::kBlockCells) {
            take(overlay.cell + step);
            review.require(review.isOpen(overlay.cell + step), "the {} lies on a hole", levelWordOf(overlay.type));
        }
    }
}

}  // namespace

void checkRecord(Review& review) {
    checkSettings(review);
    checkSpawns(review);
    checkHolesAreBare(review);
    checkPlacements(review);
}

}  // namespace levels
