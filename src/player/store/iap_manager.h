#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/lifetime.h"
#include "player/context.h"
#include "player/store/purchase_payload.h"
#include "player/store/reward.h"

namespace platform {
class IAPHelper;
}

namespace player {

class MarketModel;
class Phone;
class UserData;

/// The one road by which money becomes goods. Nothing waits for the store: a purchase that succeeds comes back later
/// and is fulfilled by the market model, and one that fails or is cancelled is never heard of again.
class IAPManager {
public:
    IAPManager(const Context& context, Phone& phone, platform::IAPHelper& store, UserData& userData,
               MarketModel& market);
    ~IAPManager();

    void initPriceTable();
    /// From now on finished purchases are fulfilled, also those that the store has been holding.
    void initVerify();

    // Each purchase asks the store for the product only if what it brings fits in the bag, and answers whether it
    // asked; otherwise the player is told and pays nothing.

    /// A row of the diamond shop, 1 to 5; with its bonus during the sale.
    bool buyDiamonds(int row);
    bool buyNewbiePack();
    /// The unlimited energy that the newbie pack brings if it is bought now: more while the server's offer runs.
    core::Seconds newbiePackUnlimit() const;
    bool buyPack(const PackConfig& pack);
    /// The pass brings its goods day by day, each claim checking them as it comes.
    void buyCalendar();

private:
    bool buyItem(std::string_view productId, std::span<const Goods> goods, PurchasePayload payload = {});
    /// With the unit of unlimited energy that the server's offer adds to a purchase.
    PurchasePayload withOffer(PurchasePayload payload) const;
    void verifyPurchase(const std::string& productId, const std::string& payload);
    void verifyFreeCrystal(const std::string& amount);

    const Context& _context;
    Phone& _phone;
    platform::IAPHelper& _store;
    UserData& _userData;
    MarketModel& _market;
    core::Lifetime _lifetime;
};

}  // namespace player
