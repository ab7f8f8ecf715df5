/*
 * Queues purchase and currency results as they are reported and hands them over in pump(), oldest
 * first within each kind and purchases before currency.
 */
#include "platform/bridge/iap_helper.h"

namespace platform {
namespace {

// `items` must not be empty.
template <class Item>
Item takeFirst(std::deque<Item>& items) {
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

}  // namespace

void IAPHelper::reportPurchase(std::string productId, std::string payload) {
    _purchases.push_back({std::move(productId), std::move(payload)});
}

void IAPHelper::reportFreeCurrency(std::string diamonds) {
    _freeCurrency.push_back(std::move(diamonds));
}

// The handlers are called through copies, since they may replace themselves.
void IAPHelper::pump() {
    // Checked anew each round: a handler that unregisters itself leaves the remaining purchases
    // waiting for the next one.
    while (_onPurchase && !_purchases.empty()) {
        const Purchase purchase = takeFirst(_purchases);
        PurchaseHandler{_onPurchase}(purchase.productId, purchase.payload);
    }
    while (_onFreeCurrency && !_freeCurrency.empty()) FreeCurrencyHandler{_onFreeCurrency}(takeFirst(_freeCurrency));
}

}  // namespace platform
