#pragma once

#include <string_view>

#include "core/clock.h"
#include "player/context.h"
#include "player/live/festival_type.h"
#include "player/store/catalogue.h"

namespace player {

class DataManager;
class UserData;
struct PurchasePayload;

/// What is on sale now, and the goods that a finished purchase brings.
class MarketModel {
public:
    MarketModel(const Context& context, UserData& userData, DataManager& dataManager)
        : _context(context), _userData(userData), _dataManager(dataManager) {}

    /// The row that the pack's poster sells now; null when the server names none that the catalogue has.
    const PackConfig* getOffer(FestivalType pack) const;
    /// The time for which that offer still stands; negative when it is over.
    core::Seconds getOfferRemainTime(FestivalType pack) const;

    /// Buys a row of the coin shop, 1 to 5, with diamonds, unless they are short or the coins would pass their most.
    BagPurchase buyCoins(int row);
    /// Grants what was paid for, and writes the save at once.
    void purchaseFinish(std::string_view productId, std::string_view payload);

    /// The out-of-moves popup has sent the player to the shop.
    bool isEndBuy() const { return _isEndBuy; }
    void setEndBuy(bool isEndBuy) { _isEndBuy = isEndBuy; }

private:
    void grantProduct(std::string_view productId, const PurchasePayload& payload);
    void purchaseDiamond(int row, bool withBonus);
    void purchasenewBiePack();
    void purchasePack(const PackConfig& pack);
    void purchaseCalendarFinished();

    const Context& _context;
    UserData& _userData;
    DataManager& _dataManager;
    bool _isEndBuy = false;
};

}  // namespace player
