#pragma once

#include <array>

#include "player/context.h"
#include "player/profile/daily_rewards.h"
#include "player/store/reward.h"

namespace player {

class UserData;

/// What each day of the sign-in run pays.
inline constexpr std::array<Goods, DailyRewards::kRunLength> kSignInRewards{{
    {core::ToolType::energy5, 1},
    {core::ToolType::coin, 500},
    {core::ToolType::diamond, 10},
    {core::ToolType::energy5, 2},
    {core::ToolType::coin, 1500},
    {core::ToolType::diamond, 20},
}};

/// The reward of a day of the run, from 1.
constexpr Goods signInReward(int day) {
    return kSignInRewards.at(static_cast<std::size_t>(day - 1));
}

/// Pays that day's reward and stamps today as claimed. False, and nothing is paid, when today is claimed already, or
/// when the reward would pass what the bag holds, which the player is told.
bool claimSignIn(const Context& context, UserData& userData, int day);

}  // namespace player
