/*
 * Checks the two event modes on top of the common rules. On a fish page the water must be one
 * chain that starts at the spring and meets the pool with its last cell alone. A Christmas level
 * packs the moves of three rounds into one number, which is taken apart here.
 */
#include <algorithm>

#include "board/grid/geometry.h"
#include "levels/check/rules.h"

namespace levels {
namespace {

using board::Cell;
using core::Obs;

constexpr int kSpring = 2;

int neighboursIn(const std::set<Cell>& cells, Cell cell) {
    return static_cast<int>(
        std::ranges::count_if(board::kBase4, [&](auto side) { return cells.contains(cell + side); }));
}

/// Follows the channel from the spring for as long as it does not branch, and gives its cells.
std::vector<Cell> followChannel(std::set<Cell> water, Cell spring) {
    std::vector<Cell> channel{spring};
    // Each visited cell is erased from the copy, so the count sees just the water ahead: 1 goes
    // on, 0 is the end, and 2 or more is a branch where the walk stops.
    for (water.erase(spring); neighboursIn(water, channel.back()) == 1; water.erase(channel.back())) {
        const Cell last = channel.back();
        // The dereference rests on the loop condition, so `isAdjoined` and `kBase4` must agree on
        // what a neighbour is.
        channel.push_back(*std::ranges::find_if(water, [last](Cell cell) { return board::isAdjoined(cell, last); }));
    }
    return channel;
}

void checkChannel(Review& review, Cell spring, Cell poolAnchor) {
    std::set<Cell> pool;
    for (const Cell step : board::kBlockCells) pool.insert(poolAnchor + step);
    const std::set<Cell> water = review.cellsOf(Obs::water);
    const std::vector<Cell> channel = followChannel(water, spring);
    // A branch, a ring or a detached cell leaves water unvisited, and the sizes then differ. A
    // spring alone is no channel either.
    review.require(channel.size() == water.size() && channel.size() > 1, "the channel is not one unbranched chain");
    review.require(review.pieceAt(spring) == Obs::none, "a piece is placed on the spring");
    for (const Cell cell : channel) {
        const bool touchesPool = neighboursIn(pool, cell) > 0;
        // An equality covers both faults: a cell before the end that touches the pool, and an end
        // that does not.
        review.require(touchesPool == (cell == channel.back()),
                       "the channel must meet the pool at its end alone, not {}", nameOf(cell));
    }
}

void checkCatch(Review& review, Obs type) {
    review.require(review.config.target.size() == 1 && review.targetOf(type) > 0, "it lacks its event's one target");
}

}  // namespace

void checkFishPage(Review& review) {
    const board::LevelConfig& config = review.config;
    checkCatch(review, Obs::fish);
    // Links do not travel with a page when the board scrolls.
    review.require(config.width == 9 && config.height == 9 && config.stone.empty() && config.fall.empty() &&
                       config.box.empty() && config.connect.empty(),
                   "a page is 9 x 9, without holes, spawn cells, exits or portals");

    auto springs = review.placed(Obs::water);
    std::erase_if(springs, [](const board::Placement& water) { return water.count != kSpring; });
    const auto pools = review.placed(Obs::pool);
    // Leaving here keeps the two [0] below in range.
    if (springs.size() != 1 || pools.size() != 1) return review.require(false, "a page needs one spring and one pool");
    checkChannel(review, springs[0].cell, pools[0].cell);
}

void checkChristmasLevel(Review& review) {
    constexpr int kRoundBase = 100;
    checkCatch(review, Obs::hat);
    const int move = review.config.move;
    // With move 152025 the terms are 152025, 1520 and 15, whose last two digits give 25, 20 and
    // 15. A number below 10000 makes the third term 0 and breaks the rule.
    for (const int round : {move, move / kRoundBase, move / kRoundBase / kRoundBase}) {
        review.require(round % kRoundBase > 0, "a round has no moves");
    }
    const auto isAnimal = [](const board::FallShare& share) { return core::isAnimal(share.type); };
    review.require(std::ranges::all_of(review.config.fallTypeAndProp, isAnimal), "only animals can carry a deer");
}

}  // namespace levels
