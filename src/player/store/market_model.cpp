/*
 * Settles what the player buys: coins for diamonds on the spot, and store purchases once they are
 * reported finished. purchaseFinish reads the payload, grantProduct picks the method that grants
 * the goods by payload and product id, and the steps common to all purchases follow. The packs
 * share one method, and their differences stand in a table of rules. Grants change the shared user
 * data, so the save has to come after them.
 */
#include "player/store/market_model.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/constants/event_names.h"
#include "player/live/live_calendar.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/data_manager.h"
#include "player/store/calendar_info.h"
#include "player/store/purchase_payload.h"
#include "player/store/superpack_info.h"

namespace player {

namespace {

using core::ToolType;

constexpr EventId kPayId = getEventId(stat::PAY_GIFT);

/// Which of a pack's goods are reported to statistics.
enum class Reported { nothing, tools, all };

/// How the fulfilments of the packs differ.
struct PackRules {
    // The key by which purchasePack finds the rules.
    FestivalType pack;
    /// Its name in analytics. One that ends in "_" is followed by the row; without one the product id serves.
    std::string_view name;
    Reported reported;
    // Whether the pack's diamonds count towards the server event for buying diamonds.
    bool countsForEvents;
    bool closesShop;
};

// Each kind of pack in the catalogue needs its row here, as purchasePack uses the row it finds
// without a check for a miss.
constexpr PackRules kPackRules[] = {
    {FestivalType::superPack, "", Reported::all, true, false},
    {FestivalType::springPack, "springPack_", Reported::all, true, true},
    {FestivalType::chrismasPack, "christmasPack_", Reported::all, true, true},
    {FestivalType::blackFriday, "blackFridayPack", Reported::all, true, true},
    {FestivalType::midAutumnPack, "midAutumnPack_", Reported::all, true, true},
    {FestivalType::halloween, "halloweenPack_", Reported::all, true, true},
    {FestivalType::summerPack, "summerPack_", Reported::tools, true, true},
    {FestivalType::indepenPack, "", Reported::nothing, false, true},
    {FestivalType::childrenPack, "childrenPack_", Reported::nothing, true, false},
    {FestivalType::easterPack, "easterPack_", Reported::nothing, false, false},
    {FestivalType::ChineseyearPack, "Chineseyearpack", Reported::nothing, false, false},
    {FestivalType::valentinePack, "valentinepack", Reported::nothing, false, true},
    {FestivalType::newyearPack, "newyearpack", Reported::nothing, false, false},
};

// Row 2 of the Halloween pack is logged as "halloweenPack_2", and the super pack, which has no
// name in the table, under its product id. The last argument is the pack's diamonds for the
// children's pack and 1 for the rest.
void logPackPurchase(EventTracker& tracker, const PackRules& rules, const PackConfig& pack) {
    constexpr Cents kChineseyearReportedPrice = 299;
    std::string name(rules.name.empty() ? pack.item : rules.name);
    if (name.ends_with('_')) name += std::to_string(pack.row);
    tracker.logPaySuccess(name, pack.pack == FestivalType::ChineseyearPack ? kChineseyearReportedPrice : pack.cost,
                          pack.pack == FestivalType::childrenPack ? pack.diamond : 1);
}

/// The pack that a product id stands for when the payload names none.
const PackConfig* defaultPackOf(std::string_view productId) {
    // Packs of one price share a product id, so the id alone cannot tell them apart. Only these
    // two kinds may be guessed from it, and the first match in catalogue order wins.
    for (const auto& pack : packConfigs()) {
        const bool isDefault = pack.pack == FestivalType::superPack || pack.pack == FestivalType::springPack;
        if (isDefault && pack.item == productId) return &pack;
    }
    return nullptr;
}

}  // namespace

const PackConfig* MarketModel::getOffer(FestivalType pack) const {
    // The super pack's row comes from the player's own data and has to match exactly; the other
    // packs take theirs from the calendar, where a pack with a single row sells it whatever the
    // calendar names.
    if (pack == FestivalType::superPack) return getPackConfig(pack, _userData.getSuperPackInfo().getType());
    return getOfferedPack(pack, _context.calendar.getPackID(pack));
}

core::Seconds MarketModel::getOfferRemainTime(FestivalType pack) const {
    if (pack == FestivalType::superPack) return _userData.getSuperPackInfo().getRemainTime();
    return _context.calendar.getPackRemainTime(pack);
}

BagPurchase MarketModel::buyCoins(int row) {
    const CoinPack& pack = coinConfig.at(row - 1);
    // Room is checked before the diamonds are taken, so a refusal costs nothing. Row 2, for
    // example, needs room for 20000 + 15000 = 35000 coins and then takes 100 diamonds.
    if (!_userData.toolModel.admits(Goods{ToolType::coin, pack.num + pack.plus})) return BagPurchase::noRoom;
    if (!_userData.wallet.decDiamond(pack.cost)) return BagPurchase::diamondsShort;
    const EventId eventId = getEventId(stat::SHOP_GIFT, 0, row);
    _context.tracker.logCoinBuy(row);
    _userData.toolModel.claimGoods({ToolType::coin, pack.num + pack.plus}, eventId);
    _context.statistics.sendCurrencyChange(ToolType::diamond, -pack.cost, eventId);
    return BagPurchase::bought;
}

void MarketModel::purchaseFinish(std::string_view productId, std::string_view payloadText) {
    const auto payload = PurchasePayload::parse(payloadText);
    grantProduct(productId, payload);
    _context.tracker.logPaySuccessFromPopSale(productId);
    _context.tracker.logPaySuccessFromPopPack(productId);
    // The units were settled when the purchase was asked for, so an offer that has ended since is
    // still honoured.
    if (payload.unlimitUnits > 0) _userData.energy.setUnlimit(payload.unlimitUnits * Energy::kUnlimitUnit);
    _userData.tasks.purchaseDiamond();
    _context.presenter.sendEvent(frame::EVENT_ENDBUY_RESUME);
    _dataManager.didSaveData();
    _context.presenter.updateMainFrameIcon();
}

void MarketModel::grantProduct(std::string_view productId, const PurchasePayload& payload) {
    // The pack named in the payload counts only if its product id is the one that was paid for;
    // otherwise the id alone decides.
    if (payload.pack && payload.pack->item == productId) return purchasePack(*payload.pack);
    if (const auto* pack = defaultPackOf(productId)) return purchasePack(*pack);
    if (productId == newbiePack.itemId) return purchasenewBiePack();
    if (productId == calendarConfig.item) return purchaseCalendarFinished();
    for (int row = 1; row <= kShopRows; ++row) {
        const DiamondPack& pack = diamondConfig[row - 1];
        // Both ids lead to the same row. The bonus needs the sale's id and the payload's sale flag
        // together, and that flag tells of the time of asking, not of now.
        if (productId == pack.itemId || productId == pack.extraItemId) {
            purchaseDiamond(row, paysSaleBonus(pack, productId, payload.inDiscount));
        }
    }
}

void MarketModel::purchaseDiamond(int row, bool withBonus) {
    const DiamondPack& pack = diamondConfig[row - 1];
    // The percentage is the calendar's at this moment. With 15 % on row 5 the player gets 50 + 7 =
    // 57 diamonds, while the report says 57.5 under the name "extra_crystal_5".
    const int percent = withBonus ? _context.calendar.getExtraValue() : 0;
    const int diamonds = pack.num + bonusDiamonds(pack, percent);
    _userData.toolModel.claimGoods({ToolType::diamond, diamonds}, kPayId);
    _userData.serverEvents.dealEvent(ServerEventType::buyDiamonds, diamonds);
    _userData.purchases.setPurchased();
    _context.tracker.logShopBuyDiamond(_isEndBuy);
    // The player is given whole diamonds, but the report counts the sale's share as it is.
    const double reported = pack.num + saleBonus(pack, percent);
    _context.tracker.logPaySuccess(fmt::format("{}crystal_{}", withBonus ? "extra_" : "", row), pack.cost, reported);
}

// The pack's unlimited energy is not granted here: purchaseFinish adds it from the payload.
void MarketModel::purchasenewBiePack() {
    _userData.toolModel.claimGoods({ToolType::diamond, newbiePack.diamonNum}, kPayId);
    _userData.toolModel.claimGoods({ToolType::coin, newbiePack.coinNum}, kPayId);
    _userData.serverEvents.dealEvent(ServerEventType::buyDiamonds, newbiePack.diamonNum);
    _userData.purchases.setPurchased();
    _userData.purchases.acceptNewBiePack();
    _context.tracker.logPaySuccess("newbiepack", newbiePack.cost);
    _context.presenter.closeShop();
}

void MarketModel::purchasePack(const PackConfig& pack) {
    const PackRules& rules = *std::ranges::find(kPackRules, pack.pack, &PackRules::pack);
    const auto give = [&](Goods goods, bool isReported) {
        // claimGoods takes the event id for the report, and grant hands the goods over without
        // one. The cast to void drops grant's result, so that both arms have one type.
        isReported ? _userData.toolModel.claimGoods(goods, kPayId) : void(_userData.toolModel.grant(goods));
    };
    // With Reported::tools, as for the summer pack, the boosters go out under the pay event while
    // the coins and diamonds below are granted without it.
    for (const Goods& goods : pack.tool) give(goods, rules.reported != Reported::nothing);
    if (pack.coinNum > 0) give({ToolType::coin, pack.coinNum}, rules.reported == Reported::all);
    give({ToolType::diamond, pack.diamond}, rules.reported == Reported::all);
    if (rules.countsForEvents) _userData.serverEvents.dealEvent(ServerEventType::buyDiamonds, pack.diamond);

    _userData.purchases.setPurchased();
    // The super pack keeps its own record of being bought, apart from the one that the festival
    // packs share.
    if (pack.pack == FestivalType::superPack) {
        _userData.getSuperPackInfo().acceptSuperPack();
    } else {
        _userData.purchases.acceptLastPack(pack.pack);
    }
    if (rules.closesShop) _context.presenter.closeShop();
    logPackPurchase(_context.tracker, rules, pack);
}

void MarketModel::purchaseCalendarFinished() {
    // Only marks the pass as bought; no goods are handed over at this point.
    _userData.getCalendarInfo().setBuy();
    _userData.purchases.setPurchased();
    _context.presenter.sendEvent(frame::EVENT_PURCHASE_CALENDAR_FINISHED);
    _context.tracker.logPaySuccess("calendar_pack", calendarConfig.cost);
}

}  // namespace player
