/*
 * Translates between rewards and items through one table, scanned from the top in both directions.
 */
#include "player/store/reward.h"

namespace player {

namespace {

using core::ToolType;

/// The plain reward of an item comes before its variants.
constexpr std::pair<RewardName, ToolType> kItems[] = {
    {RewardName::forceremove, ToolType::forceremove},
    {RewardName::arrowsetting, ToolType::arrowsetting},
    {RewardName::rearrange, ToolType::rearrange},
    {RewardName::moveadd5, ToolType::moveadd5},
    {RewardName::energy1, ToolType::energy1},
    {RewardName::energy5, ToolType::energy5},
    {RewardName::energy30, ToolType::energy30},
    {RewardName::diamond, ToolType::diamond},
    {RewardName::coin, ToolType::coin},
    {RewardName::limitforceremove, ToolType::forceremove},
    {RewardName::limitarrowsetting, ToolType::arrowsetting},
    {RewardName::limitrearrange, ToolType::rearrange},
    {RewardName::coin2, ToolType::coin},
};

}  // namespace

// Each reward name stands in at most one row, so the order of the table matters only to the
// reverse lookup.
std::optional<ToolType> toolTypeOf(RewardName name) {
    for (const auto& [reward, type] : kItems) {
        if (reward == name) return type;
    }
    return std::nullopt;
}

// Several rewards share an item and the first row wins: coin gives coin and not coin2, and
// forceremove gives the booster that does not expire.
std::optional<RewardName> rewardNameOf(ToolType type) {
    for (const auto& [reward, item] : kItems) {
        if (item == type) return reward;
    }
    return std::nullopt;
}

}  // namespace player
