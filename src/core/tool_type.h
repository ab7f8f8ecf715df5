#pragma once

namespace core {

/// Boosters and reward items. The numbers index the saved booster counts and go to statistics: never renumber them.
enum class ToolType : int {
    lock = 0,  ///< A booster slot that is not open yet.
    rearrange = 1,
    arrowsetting = 2,
    specialcreating = 3,
    forceremove = 4,
    moveadd5 = 5,
    energy1 = 6,
    energy5 = 7,
    energy30 = 8,
    unlockisland = 9,
    diamond = 101,
    coin = 102,
};

/// Where a booster came from. Statistics and the task ladder add this to its kind.
enum class ToolSource : int { stock = 0, preLevel = 100, timeLimited = 200 };

constexpr bool isBooster(ToolType type) {
    return type >= ToolType::rearrange && type <= ToolType::moveadd5;
}
constexpr int itemId(ToolType type, ToolSource source) {
    return static_cast<int>(type) + static_cast<int>(source);
}
/// The kind behind an itemId. Currencies never travel as item ids.
constexpr ToolType toolOfItemId(int id) {
    return static_cast<ToolType>(id % static_cast<int>(ToolSource::preLevel));
}

}  // namespace core
