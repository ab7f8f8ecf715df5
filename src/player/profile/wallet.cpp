/*
 * Loads, saves and changes the two balances, with kMostHeld as the limit. Additions and payments
 * both end in add, which also has energy refresh itself.
 */
#include "player/profile/wallet.h"

#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/presenter.h"
#include "player/profile/energy.h"
#include "player/profile/task_info.h"
#include "player/save/archive.h"

namespace player {

void Wallet::serialize(Archive& archive) {
    for (const auto& [key, balance] : {std::pair{"coin", &_coin}, std::pair{"diamond", &_diamond}}) {
        // The archive works on a plain int, so the balance is unpacked for it and packed again
        // afterwards; loading relies on that second step.
        int amount = balance->get();
        archive.count(key, amount, kMostHeld);
        balance->set(amount);
    }
}

bool Wallet::decCoin(int price) {
    if (price > getCoin()) {
        _context.presenter.sendEvent(frame::EVENT_SHOWLAYER);
        return false;
    }
    addCoin(-price);
    return true;
}

bool Wallet::decDiamond(int price) {
    if (price > getDiamond()) return false;
    _tasks.useDiamond(price);
    addDiamond(-price);
    return true;
}

void Wallet::add(Scrambled& balance, int amount) {
    int sum = balance.get();
    addWithin(sum, amount, kMostHeld);
    balance.set(sum);
    _energy.refreshData();
}

}  // namespace player
