#pragma once

#include <string>

#include "core/json.h"
#include "platform/bridge/native_bridge.h"

namespace frame {
class Services;
}

namespace desktop {

/// Stands in for the phone's store: a purchase is a box to confirm, and costs nothing.
class Billing {
public:
    /// Defines its methods on the bridge, which must not be called once it is gone.
    explicit Billing(frame::Services& frame);
    Billing(const Billing&) = delete;
    Billing& operator=(const Billing&) = delete;

private:
    void askToConfirm(const std::string& productId, const std::string& payload);
    void finishOrder(const std::string& productId, const std::string& payload, double dollars);

    frame::Services& _frame;
    /// US dollars by product id.
    core::JsonReader _prices;
    platform::BridgeHandler _logPurchase;
};

}  // namespace desktop
