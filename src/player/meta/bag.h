#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/tool_type.h"
#include "player/context.h"
#include "player/store/reward.h"

/// What the player carries, and the using and buying of energy bags.
namespace player {

class UserData;

inline constexpr std::array kEnergyBags{core::ToolType::energy1, core::ToolType::energy5, core::ToolType::energy30};

struct BagEntry {
    /// None for Easter eggs.
    std::optional<core::ToolType> type;
    int count = 0;
    /// When a time-limited booster expires, on the device clock.
    std::optional<core::Seconds> expiry{};

    bool operator==(const BagEntry&) const = default;
};

/// The boosters, each time-limited unit on its own before the stock of its kind; then energy bags, then eggs.
/// Drops the units that have expired.
std::vector<BagEntry> listBag(UserData& userData);

enum class BagUse { used, noneHeld, notNeeded };
/// Opens an energy bag, unless there is none or energy is full or unlimited.
BagUse tryEnergyBag(UserData& userData, core::ToolType bag);

/// In diamonds, of `count` bags of 5 or of 30.
int energyBagPrice(core::ToolType bag, int count);
/// Nothing changes unless the bags are bought. The player is told when the bag has no room for them.
BagPurchase buyEnergyBags(const Context& context, UserData& userData, core::ToolType bag, int count);

}  // namespace player
