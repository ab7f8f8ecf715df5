/*
 * Holds the steps of the long-running tasks as constant tables of target and reward, and hands out
 * the table that belongs to a task kind. For stars and unlocked levels ladderOf goes through upTo,
 * which cuts off targets that the map cannot reach. The spans point into these constant arrays, so
 * they stay valid for the whole run.
 */
#include "player/profile/task_ladders.h"

#include <algorithm>

#include "board/level/level_manager.h"

namespace player {

namespace {

using core::ToolType;

constexpr Goods kCoins{ToolType::coin, 500};
constexpr Goods kOne{ToolType::diamond, 1};
constexpr Goods kTwo{ToolType::diamond, 2};

// clang-format off
constexpr Rung kStars[] = {{30, {ToolType::forceremove, 1}}, {45, {ToolType::rearrange, 1}},
                           {60, {ToolType::arrowsetting, 1}}, {90, kCoins}, {120, kCoins}, {165, kOne}, {210, kOne},
                           {300, kTwo}, {390, kTwo}, {510, kTwo}, {630, kTwo}, {810, kTwo}, {990, kTwo}, {1200, kTwo},
                           {1410, kTwo}};
constexpr Rung kUnlocks[] = {{3, kCoins}, {10, kCoins}, {16, kCoins}, {31, kOne}, {91, kOne}, {151, kTwo}, {241, kTwo},
                             {361, kTwo}, {511, kTwo}, {691, kTwo}};
constexpr Rung kPlays[] = {{5, kCoins}, {20, kCoins}, {50, kOne}, {100, kOne}, {500, kTwo}, {1000, kTwo}, {5000, kTwo}};
constexpr Rung kBoosters[] = {{1, kTwo}, {5, kTwo}, {10, kTwo}, {50, kTwo}, {100, kTwo}, {200, kTwo}, {500, kTwo},
                              {1000, kTwo}};
constexpr Rung kBags1[] = {{20, kCoins}, {50, kCoins}, {150, kOne}, {250, kOne}, {500, kTwo}, {900, kTwo}, {1500, kTwo}};
constexpr Rung kBags5[] = {{5, kCoins}, {15, kOne}, {50, kOne}, {150, kTwo}, {300, kTwo}, {500, kTwo}, {1000, kTwo}};
constexpr Rung kBags30[] = {{1, kOne}, {5, kTwo}, {10, kTwo}, {25, kTwo}, {75, kTwo}, {150, kTwo}, {300, kTwo}};
constexpr Rung kSpending[] = {{100, kTwo}, {300, kTwo}, {500, kTwo}, {1000, kTwo}, {2000, kTwo}, {5000, kTwo},
                              {10000, kTwo}};
constexpr Rung kPurchase[] = {{1, kTwo}};
// clang-format on

std::span<const Rung> upTo(std::span<const Rung> ladder, int ceiling) {
    // Keeps the rungs up to and including the ceiling by binary search, so the targets of a ladder
    // must rise. With a ceiling of 400, kStars ends at 390 and loses 510 and beyond; a ceiling
    // below the first target gives an empty span.
    return {ladder.begin(), std::ranges::upper_bound(ladder, ceiling, {}, &Rung::target)};
}

}  // namespace

std::span<const Rung> ladderOf(TaskKind kind) {
    // A level yields at most three stars, so no higher total can be reached on the map.
    constexpr int kStarsOnMap = 3 * board::kLastMainLevel;
    switch (kind) {
        case TaskKind::totalStar: return upTo(kStars, kStarsOnMap);
        case TaskKind::unlockLevel: return upTo(kUnlocks, board::kLastMainLevel);
        case TaskKind::playLevel: return kPlays;
        case TaskKind::useRefresh:
        case TaskKind::useArrowSetting:
        case TaskKind::useForceRemove: return kBoosters;
        case TaskKind::useEnergyBag1: return kBags1;
        case TaskKind::useEnergyBag5: return kBags5;
        case TaskKind::useEnergyBag30: return kBags30;
        case TaskKind::useDiamond: return kSpending;
        case TaskKind::purchaseDiamond: return kPurchase;
    }
    // Reached with a number outside the enum, which has no rungs.
    return {};
}

}  // namespace player
