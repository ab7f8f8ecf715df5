/*
 * Lists what the player's bag holds, and uses or buys energy bags. The functions keep no state of
 * their own: they work on the UserData passed in and report the outcome as a value, with refusals
 * decided before anything is spent.
 */
#include "player/meta/bag.h"

#include "player/events/easter_info.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"

namespace player {
namespace {

using core::ToolType;

constexpr std::array kBoosterOrder{ToolType::rearrange, ToolType::forceremove, ToolType::arrowsetting,
                                   ToolType::moveadd5};
constexpr int kSmallBagPrice = 5;
constexpr int kLargeBagPrice = 25;

}  // namespace

std::vector<BagEntry> listBag(UserData& userData) {
    // Comes before the limited boosters are read, so that the list shows what this check leaves.
    userData.boosters.checkLimit();
    std::vector<BagEntry> entries;
    for (const ToolType booster : kBoosterOrder) {
        // Each limited booster gets an entry of its own with its expiry, ahead of the entry that
        // counts the unlimited ones.
        for (const core::Seconds expiry : userData.boosters.getLimitTool(booster)) {
            entries.push_back({booster, 1, expiry});
        }
        entries.push_back({booster, userData.boosters.getTool(booster)});
    }
    for (const ToolType bag : kEnergyBags) entries.push_back({bag, userData.energyBags.getEnergyBagNum(bag)});
    // An entry without a tool type stands for the Easter eggs.
    entries.push_back({std::nullopt, userData.getEasterInfo().getEggNum()});
    // Entries are added whatever their count, and the empty ones are removed here in one go.
    std::erase_if(entries, [](const BagEntry& entry) { return entry.count <= 0; });
    return entries;
}

BagUse tryEnergyBag(UserData& userData, ToolType bag) {
    // Tested first, so a player with full hearts and no bag is told noneHeld, not notNeeded.
    if (userData.energyBags.getEnergyBagNum(bag) <= 0) return BagUse::noneHeld;
    if (userData.energy.isHeartFull() || userData.energy.isUnlimit()) return BagUse::notNeeded;
    userData.energyBags.useEnergyBag(bag);
    return BagUse::used;
}

int energyBagPrice(ToolType bag, int count) {
    // Three bags of energy30 cost 75 diamonds, three of any other type 15.
    return count * (bag == ToolType::energy30 ? kLargeBagPrice : kSmallBagPrice);
}

BagPurchase buyEnergyBags(const Context& context, UserData& userData, ToolType bag, int count) {
    const int price = energyBagPrice(bag, count);
    // Room is checked before the diamonds are taken, and the goods are claimed only after payment,
    // so neither refusal costs the player anything.
    if (!userData.toolModel.admits(Goods{bag, count})) return BagPurchase::noRoom;
    if (!userData.wallet.decDiamond(price)) return BagPurchase::diamondsShort;
    userData.toolModel.claimGoods({bag, count}, getEventId(stat::ENERGY_GOT));
    // Spending is reported as a negative change: two energy30 bags give -50.
    context.statistics.sendCurrencyChange(ToolType::diamond, -price, getEventId(stat::ENERGY_GOT, 0, core::toInt(bag)));
    context.tracker.logEnergyBuy(bag, count);
    return BagPurchase::bought;
}

}  // namespace player
