#pragma once

#include <span>

#include "player/context.h"
#include "player/reports/event_id.h"
#include "player/store/reward.h"

namespace player {

class Boosters;
class Energy;
class EnergyBags;
class Wallet;

/// Turns rewards into goods in the profile.
class ToolModel {
public:
    ToolModel(const Context& context, Wallet& wallet, Boosters& boosters, EnergyBags& bags, Energy& energy)
        : _context(context), _wallet(wallet), _boosters(boosters), _bags(bags), _energy(energy) {}

    /// Grants, and reports the gain to statistics under `eventId`.
    void claimTool(Reward reward, EventId eventId);
    void claimTools(const Rewards& rewards, EventId eventId);
    void claimGoods(Goods goods, EventId eventId);
    /// As claimGoods, but coins are reported as an item.
    void claimReward(Goods goods, EventId eventId);
    /// Grants without a report. False for a type that cannot be granted.
    bool grant(Goods goods);

    /// How many more of a kind a reward or a purchase may bring: boosters and bags up to the 999 that their badges
    /// show, coins and diamonds up to what the profile holds. A grant that would pass it is refused whole by whoever
    /// decides it, and the player is told; it is never cut. Below 0 where a purchase that the store answered late has
    /// brought more.
    int room(core::ToolType type) const;
    /// Whether all of the goods fit, counting those of a kind together, with as many units of unlimited energy.
    bool fits(std::span<const Goods> goods, int unlimitUnits = 0) const;
    /// As fits, and tells the player when they do not: the caller then takes nothing, and pays nothing.
    bool admits(std::span<const Goods> goods, int unlimitUnits = 0) const;
    bool admits(Goods goods) const { return admits(std::span(&goods, 1)); }
    /// As fits and admits, for rewards: boosters that expire count against the units that the bag holds of those, and
    /// each unit of unlimited energy against what the running period can still take.
    bool fits(const Rewards& rewards) const;
    bool admits(const Rewards& rewards) const;

private:
    /// How many more units of a booster that expires the profile can hold.
    int expiringRoom(core::ToolType type) const;

    const Context& _context;
    Wallet& _wallet;
    Boosters& _boosters;
    EnergyBags& _bags;
    Energy& _energy;
};

}  // namespace player
