/*
 * Handles the choice of start boosters and the start of a main level. toggle moves coins into
 * temporary boosters in the profile and back, and start hands the energy to PendingStart. That
 * class later calls the static methods here, either to refund the boosters or to report them as
 * spent.
 */
#include "player/level/level_start.h"

#include "core/numbers.h"
#include "player/level/pending_start.h"
#include "player/profile/user_data.h"
#include "player/reports/statistics_helper.h"

namespace player {

namespace {

bool isHeld(const UserData& userData, const StartSlot& slot) {
    return userData.boosters.getTempToolNum(slot.booster) > 0;
}

void giveBack(UserData& userData, const StartSlot& slot) {
    userData.boosters.addTempTool(slot.booster, -1);
    userData.wallet.addCoin(slot.cost);
}

}  // namespace

bool LevelStart::isChosen(const StartSlot& slot) const {
    return isHeld(_userData, slot);
}

// For level 12, rearrange is open: the first call takes 3000 coins and adds one booster, the
// second undoes both. For level 11 the slot is locked and nothing changes. No coins are reported
// here, so a booster that is given back never shows up as spent.
LevelStart::Choice LevelStart::toggle(const StartSlot& slot) {
    if (!isOpen(slot)) return Choice::locked;
    if (isChosen(slot)) {
        giveBack(_userData, slot);
        return Choice::givenBack;
    }
    if (!_userData.wallet.decCoin(slot.cost)) return Choice::needCoins;
    _userData.boosters.addTempTool(slot.booster, 1);
    return Choice::chosen;
}

LevelStart::Outcome LevelStart::start() {
    if (_level > _userData.progress.getCurLevel()) {
        closeCheck();
        return Outcome::notReached;
    }
    // When energy is short, the chosen boosters stay held, unlike in the case above.
    return _pending.takeEnergy(_level) ? Outcome::started : Outcome::needEnergy;
}

bool LevelStart::giveBackStartBoosters(UserData& userData) {
    bool gaveBack = false;
    // Every slot is tried, whatever level it opens at, because the profile doesn't say which level
    // a booster was bought for.
    for (const StartSlot& slot : kStartSlots) {
        if (!isHeld(userData, slot)) continue;
        giveBack(userData, slot);
        gaveBack = true;
    }
    return gaveBack;
}

void LevelStart::reportStartBoosters(const Context& context, const UserData& userData) {
    for (const StartSlot& slot : kStartSlots) {
        if (!isHeld(userData, slot)) continue;
        const EventId eventId = getEventId(stat::START_LAYER, 1, core::toInt(slot.booster));
        context.statistics.sendCurrencyChange(core::ToolType::coin, -slot.cost, eventId);
    }
}

}  // namespace player
