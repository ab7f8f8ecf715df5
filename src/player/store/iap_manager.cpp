/*
 * Takes purchases to the phone's store and their results back. A buy method puts the goods
 * together, buyItem checks that they fit and sends the product id with a payload, and
 * verifyPurchase later hands both to the market model. No pending purchase is remembered here, so
 * the payload text alone carries the sale, the pack and the unlimited energy across. Finished
 * purchases get through once initVerify has set the store's handlers.
 */
#include "player/store/iap_manager.h"

#include <limits>

#include "core/log.h"
#include "core/text.h"
#include "platform/bridge/iap_helper.h"
#include "player/device/phone.h"
#include "player/live/live_calendar.h"
#include "player/profile/user_data.h"
#include "player/reports/statistics_helper.h"
#include "player/store/market_model.h"

namespace player {

using core::ToolType;

using platform::BridgeHandler;
using platform::bridge_class::AppActivity;

IAPManager::IAPManager(const Context& context, Phone& phone, platform::IAPHelper& store, UserData& userData,
                       MarketModel& market)
    : _context(context), _phone(phone), _store(store), _userData(userData), _market(market) {
    const BridgeHandler logPurchase =
        _lifetime.guard([this](const std::string& order) { _context.statistics.sendPay(order); });
    _phone.call(AppActivity, "setPurchaseHandler", {logPurchase});
}

IAPManager::~IAPManager() {
    // The handlers that initVerify sets hold a bare pointer to this object, so the store has to
    // drop them before it is gone.
    _store.setPurchaseHandler(nullptr);
    _store.setFreeCurrencyHandler(nullptr);
    _phone.call(AppActivity, "setPurchaseHandler", {BridgeHandler()});
}

void IAPManager::initPriceTable() {
    auto dollars = core::Json::object();
    // The catalogue counts in cents and the phone is told dollars: 499 becomes 4.99.
    for (const auto& [productId, cents] : getPriceTable()) dollars.add(productId, cents / 100.0);
    _phone.call(AppActivity, "initPriceItem", {dollars.dump()});
}

void IAPManager::initVerify() {
    _store.setPurchaseHandler(
        [this](const auto& productId, const auto& payload) { verifyPurchase(productId, payload); });
    _store.setFreeCurrencyHandler([this](const auto& amount) { verifyFreeCrystal(amount); });
}

bool IAPManager::buyDiamonds(int row) {
    const DiamondPack& pack = diamondConfig.at(row - 1);
    const bool inDiscount = _context.calendar.isInDiscount();
    // The bonus counts in the room check: in a sale of 15 % row 5 needs room for 50 + 7 = 57
    // diamonds. These goods serve that check only, as purchaseDiamond works out the grant again.
    const int bonus = inDiscount ? bonusDiamonds(pack, _context.calendar.getExtraValue()) : 0;
    const Goods diamonds{ToolType::diamond, pack.num + bonus};
    return buyItem(inDiscount ? pack.extraItemId : pack.itemId, std::span(&diamonds, 1), {.inDiscount = inDiscount});
}

bool IAPManager::buyNewbiePack() {
    const Goods goods[] = {{ToolType::diamond, newbiePack.diamonNum}, {ToolType::coin, newbiePack.coinNum}};
    return buyItem(newbiePack.itemId, goods, {.unlimitUnits = newbiePack.unlimitUnits});
}

core::Seconds IAPManager::newbiePackUnlimit() const {
    // Goes through withOffer as buyItem does, so the time shown matches the payload: one unit, or
    // two while the offer runs.
    return withOffer({.unlimitUnits = newbiePack.unlimitUnits}).unlimitUnits * Energy::kUnlimitUnit;
}

bool IAPManager::buyPack(const PackConfig& pack) {
    return buyItem(pack.item, packGoods(pack), {.pack = &pack});
}

void IAPManager::buyCalendar() {
    buyItem(calendarConfig.item, {});
}

bool IAPManager::buyItem(std::string_view productId, std::span<const Goods> goods, PurchasePayload payload) {
    // The offer's unit is added before the check, so that the units checked for room are the very
    // ones that the payload promises.
    const PurchasePayload offered = withOffer(payload);
    if (!_userData.toolModel.admits(goods, offered.unlimitUnits)) return false;
    _phone.call(platform::bridge_class::PurchaseHelper, "purchaseItem", {std::string(productId), offered.text()});
    return true;
}

PurchasePayload IAPManager::withOffer(PurchasePayload payload) const {
    if (_userData.purchases.needShowUnlimit()) ++payload.unlimitUnits;
    return payload;
}

void IAPManager::verifyPurchase(const std::string& productId, const std::string& payload) {
    core::log("IAPManager.verifyPurchase \t{}", productId);
    _phone.call(AppActivity, "trackPurchase", {std::to_string(getPrice(productId)), productId});
    _market.purchaseFinish(productId, payload);
}

void IAPManager::verifyFreeCrystal(const std::string& amount) {
    // Text that is no number counts as 0 and adds nothing, and a fraction is cut, so 2.7 adds 2.
    // The upper bound comes before the cast because a double beyond the range of int has no
    // defined conversion.
    const double diamonds = core::parseNumber(amount).value_or(0);
    if (diamonds >= 1 && diamonds <= std::numeric_limits<int>::max()) {
        _userData.wallet.addDiamond(static_cast<int>(diamonds));
    }
}

}  // namespace player
