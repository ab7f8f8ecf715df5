#pragma once

#include <span>

#include "player/store/reward.h"

namespace player {

/// The numbers are saved, and pick the description `taskInfo_<n>`.
enum class TaskKind {
    totalStar = 1,
    unlockLevel,
    playLevel,
    useRefresh,
    useArrowSetting,
    useForceRemove,
    useEnergyBag1,
    useEnergyBag5,
    useEnergyBag30,
    useDiamond,
    purchaseDiamond,
};
inline constexpr int kTaskKinds = 11;

struct Rung {
    int target;
    Goods reward;
};

/// The rungs of a task, without those that lie beyond the end of the map.
std::span<const Rung> ladderOf(TaskKind kind);

}  // namespace player
