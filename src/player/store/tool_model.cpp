/*
 * Grants rewards and goods, and judges beforehand whether they fit. claimTool splits a reward into
 * unlimited energy, expiring boosters or plain goods; the plain ones go through grant, where the
 * type picks the booster, bag or wallet store. The claims do not check for room, so a caller asks
 * fits or admits about the whole list first and claims afterwards.
 */
#include "player/store/tool_model.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "core/numbers.h"
#include "player/amounts.h"
#include "player/presenter.h"
#include "player/profile/boosters.h"
#include "player/profile/energy.h"
#include "player/profile/energy_bags.h"
#include "player/profile/wallet.h"
#include "player/reports/statistics_helper.h"

namespace player {

using core::ToolType;

void ToolModel::claimTool(Reward reward, EventId eventId) {
    // Has to come before the lookup, which knows no item for energy and would drop the reward. No
    // statistics are sent for it from here.
    if (reward.name == RewardName::energy) return _energy.setUnlimit(Energy::kUnlimitUnit);
    const auto type = toolTypeOf(reward.name);
    if (!type) return;
    if (!isTimeLimited(reward.name)) return claimGoods({*type, reward.count}, eventId);

    // Expiring boosters bypass grant, which would add them to the lasting ones; the report names
    // their source for the same reason.
    _boosters.pushLimitTool(*type, reward.count);
    _context.statistics.sendItemGet(core::itemId(*type, core::ToolSource::timeLimited), reward.count, eventId);
}

void ToolModel::claimTools(const Rewards& rewards, EventId eventId) {
    for (const auto& reward : rewards) claimTool(reward, eventId);
}

void ToolModel::claimGoods(Goods goods, EventId eventId) {
    // Coins are kept out of claimReward, whose only currency case is the diamond.
    if (goods.type != ToolType::coin) return claimReward(goods, eventId);
    grant(goods);
    _context.statistics.sendCurrencyChange(goods.type, goods.count, eventId);
}

void ToolModel::claimReward(Goods goods, EventId eventId) {
    // A type that grant refuses has changed nothing, so nothing is reported.
    if (!grant(goods)) return;
    if (goods.type == ToolType::diamond) {
        _context.statistics.sendCurrencyChange(goods.type, goods.count, eventId);
    } else {
        _context.statistics.sendItemGet(core::toInt(goods.type), goods.count, eventId);
    }
}

bool ToolModel::grant(Goods goods) {
    switch (goods.type) {
        case ToolType::rearrange:
        case ToolType::arrowsetting:
        case ToolType::forceremove:
        case ToolType::moveadd5: _boosters.addTool(goods.type, goods.count); return true;
        case ToolType::energy1:
        case ToolType::energy5:
        case ToolType::energy30: _bags.addEnergyBag(goods.type, goods.count); return true;
        case ToolType::diamond: _wallet.addDiamond(goods.count); return true;
        case ToolType::coin: _wallet.addCoin(goods.count); return true;
        default: return false;
    }
}

// Groups the types as grant does, and the two switches have to stay in step. A type that cannot be
// granted gets the largest int, so that it does not block the rest of a list.
int ToolModel::room(ToolType type) const {
    switch (type) {
        case ToolType::rearrange:
        case ToolType::arrowsetting:
        case ToolType::forceremove:
        case ToolType::moveadd5: return kMostShownCount - _boosters.getTool(type);
        case ToolType::energy1:
        case ToolType::energy5:
        case ToolType::energy30: return kMostShownCount - _bags.getEnergyBagNum(type);
        case ToolType::diamond: return kMostHeld - _wallet.getDiamond();
        case ToolType::coin: return kMostHeld - _wallet.getCoin();
        default: return std::numeric_limits<int>::max();
    }
}

bool ToolModel::admits(std::span<const Goods> goods, int unlimitUnits) const {
    if (fits(goods, unlimitUnits)) return true;
    _context.presenter.open(popup::BagFull{});
    return false;
}

bool ToolModel::fits(std::span<const Goods> goods, int unlimitUnits) const {
    std::map<ToolType, std::int64_t> totals;
    // Two entries of 600 rearrange would each fit under 999, but their total of 1200 does not. The
    // sum is 64 bits wide so that large counts do not overflow, and a negative count adds 0, so it
    // cannot make room for another entry.
    for (const Goods& each : goods) totals[each.type] += std::max(each.count, 0);
    // Room may be negative; raising it to 0 lets a total of 0 pass even for a kind that is already
    // over its limit.
    const auto fitsKind = [this](const auto& total) { return total.second <= std::max(room(total.first), 0); };
    return std::ranges::all_of(totals, fitsKind) && unlimitUnits <= _energy.unlimitRoom();
}

bool ToolModel::fits(const Rewards& rewards) const {
    std::vector<Goods> goods;
    std::map<ToolType, std::int64_t> expiring;
    int unlimitUnits = 0;
    for (const Reward& reward : rewards) {
        // Adds one unit per reward and not its count, to match what claimTool grants.
        if (reward.name == RewardName::energy) ++unlimitUnits;
        const auto type = toolTypeOf(reward.name);
        if (!type) continue;
        if (isTimeLimited(reward.name)) {
            // Expiring boosters are totalled apart from lasting ones, so a full stock of one does
            // not refuse the other.
            expiring[*type] += std::max(reward.count, 0);
        } else {
            goods.push_back({*type, reward.count});
        }
    }
    const auto fitsExpiring = [this](const auto& total) { return total.second <= expiringRoom(total.first); };
    return fits(goods, unlimitUnits) && std::ranges::all_of(expiring, fitsExpiring);
}

bool ToolModel::admits(const Rewards& rewards) const {
    if (fits(rewards)) return true;
    _context.presenter.open(popup::BagFull{});
    return false;
}

// The size is capped before the cast, so the result stays between 0 and the limit: 1005 units held
// give 0, not -6.
int ToolModel::expiringRoom(ToolType type) const {
    return kMostShownCount -
           static_cast<int>(std::min(_boosters.getLimitTool(type).size(), std::size_t{kMostShownCount}));
}

}  // namespace player
