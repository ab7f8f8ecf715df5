#pragma once

#include <optional>
#include <vector>

#include "core/tool_type.h"

namespace player {

/// An amount of a booster, of energy bags or of a currency.
struct Goods {
    core::ToolType type;
    int count;

    bool operator==(const Goods&) const = default;
};

/// The prizes that reward tables name.
enum class RewardName {
    forceremove,
    limitforceremove,
    arrowsetting,
    limitarrowsetting,
    rearrange,
    limitrearrange,
    moveadd5,
    energy,  ///< Two hours of unlimited energy, whatever the count.
    energy1,
    energy5,
    energy30,
    diamond,
    coin,
    coin2,  ///< Coins too, pictured as a pile.
    gift,   ///< Only a picture: it grants nothing.
};

struct Reward {
    RewardName name;
    int count;

    bool operator==(const Reward&) const = default;
};
using Rewards = std::vector<Reward>;

/// A booster that expires after a day.
constexpr bool isTimeLimited(RewardName name) {
    using enum RewardName;
    return name == limitforceremove || name == limitarrowsetting || name == limitrearrange;
}
/// The item behind a reward; none for `energy` and `gift`.
std::optional<core::ToolType> toolTypeOf(RewardName name);
/// The plain reward of an item; none for what cannot be granted.
std::optional<RewardName> rewardNameOf(core::ToolType type);

/// How buying goods with diamonds went: nothing changes unless they are bought.
enum class BagPurchase { bought, diamondsShort, noRoom };

}  // namespace player
