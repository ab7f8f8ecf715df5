#pragma once

#include <deque>
#include <functional>
#include <string>

namespace platform {

/// The phone side's purchase object. It keeps each result until a handler is there to take it.
class IAPHelper {
public:
    using PurchaseHandler = std::function<void(const std::string& productId, const std::string& payload)>;
    using FreeCurrencyHandler = std::function<void(const std::string& diamonds)>;

    explicit IAPHelper(std::string iapType = "googleplay") : _iapType(std::move(iapType)) {}

    /// The payment channel.
    const std::string& getIAPType() const { return _iapType; }

    /// Each replaces the handler set before; an empty one unregisters it.
    void setPurchaseHandler(PurchaseHandler handler) { _onPurchase = std::move(handler); }
    void setFreeCurrencyHandler(FreeCurrencyHandler handler) { _onFreeCurrency = std::move(handler); }

    /// For the phone side: a store purchase succeeded.
    void reportPurchase(std::string productId, std::string payload);
    /// For the phone side: diamonds were earned on the offer wall.
    void reportFreeCurrency(std::string diamonds);
    /// Hands the waiting results to their handlers.
    void pump();

private:
    struct Purchase {
        std::string productId;
        std::string payload;
    };

    std::string _iapType;
    PurchaseHandler _onPurchase;
    FreeCurrencyHandler _onFreeCurrency;
    std::deque<Purchase> _purchases;
    std::deque<std::string> _freeCurrency;
};

}  // namespace platform
