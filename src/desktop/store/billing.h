#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "platform/bridge/native_bridge.h"

namespace frame {
class Services;
}
namespace player {
struct PackConfig;
}

namespace desktop {

/// What the stand-in store needs to know from the layers above it, which are made after it.
struct Listing {
    /// The name under which the poster that sells a pack shows it; empty for none. The screens know it.
    std::function<std::string(const player::PackConfig& pack)> packName;
    /// The weekend sale's bonus percent, which a diamond row bought in the sale adds; 0 for none.
    std::function<int()> salePercent;
};

/// Stands in for the phone's store: a purchase is a box to confirm, and costs nothing.
class Billing {
public:
    /// Defines its methods on the bridge, which must not be called once it is gone.
    Billing(frame::Services& frame, Listing listing);
    Billing(const Billing&) = delete;
    Billing& operator=(const Billing&) = delete;

private:
    void askToConfirm(const std::string& productId, const std::string& payload);
    void finishOrder(const std::string& productId, const std::string& payload, double dollars);
    /// What the store sheet calls the product, by what sold it: packs of one price share a product id, so the payload
    /// names the pack. A diamond row is named by all the diamonds it gives, the sale's bonus included.
    std::string listingTitle(std::string_view productId, std::string_view payload) const;

    frame::Services& _frame;
    Listing _listing;
    /// US dollars by product id.
    core::JsonReader _prices;
    platform::BridgeHandler _logPurchase;
};

}  // namespace desktop
