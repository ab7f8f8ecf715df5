/*
 * Plays the store from price list to purchase. The game first hands over its prices and a handler
 * for the purchase log; an order then opens a BillingBox with a title and a price. Only a
 * confirmed box leads to finishOrder(), which sends the record of the order to that handler and
 * reports the purchase to the game.
 */
#include "desktop/store/billing.h"

#include <cmath>

#include "core/log.h"
#include "desktop/store/billing_box.h"
#include "frame/services.h"
#include "player/store/catalogue.h"
#include "player/store/purchase_payload.h"
#include "res/store.h"
#include "ui/kit/placing.h"
#include "ui/kit/text.h"

namespace desktop {

using platform::bridge_class::AppActivity;
using platform::bridge_class::PurchaseHelper;

Billing::Billing(frame::Services& frame, Listing listing) : _frame(frame), _listing(std::move(listing)) {
    using Text = const std::string&;
    platform::NativeBridge& bridge = frame.bridge;
    bridge.define(AppActivity, "initPriceItem", [this](Text prices) { _prices = core::JsonReader::parse(prices); });
    bridge.define(AppActivity, "setPurchaseHandler",
                  [this](const platform::BridgeHandler& handler) { _logPurchase = handler; });
    bridge.define(AppActivity, "trackPurchase", [](Text cents, Text productId) {
        core::log("[stand-in] purchase of {} tracked at {} cents", productId, cents);
    });
    bridge.define(PurchaseHelper, "purchaseItem",
                  [this](Text productId, Text payload) { askToConfirm(productId, payload); });
}

void Billing::askToConfirm(const std::string& productId, const std::string& payload) {
    engine::Scene* scene = _frame.director.runningScene();
    const auto dollars = _prices[productId].number();
    // A product missing from the price list has no dollars. Such an order ends in the log, with no
    // box and no report.
    if (!scene || !dollars) return core::log("[stand-in] the store cannot sell {}", productId);

    // Copies the ids and the price, because the box leaves long after the references passed in
    // have ended.
    const auto onLeave = [=, this](bool isConfirmed) {
        if (isConfirmed) finishOrder(productId, payload, *dollars);
    };
    // Rounded, not cut: 19.99 * 100 comes out just below 1999 in floating point and would lose a
    // cent.
    const auto cents = static_cast<player::Cents>(std::lround(*dollars * 100));
    ui::placeAt(scene->addAt<BillingBox>(BillingBox::kZOrder, listingTitle(productId, payload), cents, onLeave), {});
}

// Finds what to call the order, from the most specific source to the least: the pack named in the
// payload, a row of diamonds, the two special products, and at last the bare product id.
std::string Billing::listingTitle(std::string_view productId, std::string_view payload) const {
    const player::PurchasePayload order = player::PurchasePayload::parse(payload);
    // An order without a pack, a listing without packName and a pack without a name all give an
    // empty string and fall through to the tables below.
    if (std::string name = order.pack && _listing.packName ? _listing.packName(*order.pack) : ""; !name.empty()) {
        return name;
    }
    for (const player::DiamondPack& row : player::diamondConfig) {
        // A row is sold under either of two ids, and the first row that matches decides.
        if (row.itemId != productId && row.extraItemId != productId) continue;
        // The bonus needs both an order that qualifies and a listing that can tell the percentage;
        // otherwise the row is counted at 0 percent.
        const bool withBonus = player::paysSaleBonus(row, productId, order.inDiscount) && _listing.salePercent;
        return ui::text(res::text::standin_billing_diamonds,
                        row.num + player::bonusDiamonds(row, withBonus ? _listing.salePercent() : 0));
    }
    if (productId == player::newbiePack.itemId) return ui::text(res::text::pack_newbie);
    if (productId == player::calendarConfig.item) return ui::text(res::text::calendar_title);
    return std::string(productId);
}

void Billing::finishOrder(const std::string& productId, const std::string& payload, double dollars) {
    // The order id is built from the clock's current time, as no real store hands one out.
    const std::string orderId = fmt::format("stand-in-{}", _frame.host.clock.now());
    const auto order = core::Json::object({{"product_id", productId}, {"price", dollars}, {"orderid", orderId}});
    // The purchase record goes out first and the purchase itself is reported after it. The payload
    // travels back unchanged, as the game passed it in.
    _frame.bridge.answer(_logPurchase, order.dump());
    _frame.host.iapHelper.reportPurchase(productId, payload);
}

}  // namespace desktop
