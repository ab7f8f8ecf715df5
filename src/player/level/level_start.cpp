#include "player/level/level_start.h"

#include "core/numbers.h"
#include "player/events/adventure_info.h"
#include "player/profile/user_data.h"
#include "player/reports/statistics_helper.h"
#include "player/store/superpack_info.h"

namespace player {

bool LevelStart::isChosen(const StartSlot& slot) const {
    return _userData.boosters.getTempToolNum(slot.booster) > 0;
}

LevelStart::Choice LevelStart::toggle(const StartSlot& slot) {
    if (!isOpen(slot)) return Choice::locked;
    if (isChosen(slot)) {
        giveBack(slot);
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
    if (!_userData.energy.costEnergy()) return Outcome::needEnergy;
    _userData.getAdvInfo().addOneDayTime();
    _userData.getSuperPackInfo().markPlayTime();
    return Outcome::started;
}

void LevelStart::closeCheck() {
    for (const StartSlot& slot : kStartSlots) {
        if (isChosen(slot)) giveBack(slot);
    }
}

void LevelStart::toolCheck() const {
    for (const StartSlot& slot : kStartSlots) {
        if (!isChosen(slot)) continue;
        const EventId eventId = getEventId(stat::START_LAYER, 1, core::toInt(slot.booster));
        _context.statistics.sendCurrencyChange(core::ToolType::coin, -slot.cost, eventId);
    }
}

void LevelStart::giveBack(const StartSlot& slot) {
    _userData.boosters.addTempTool(slot.booster, -1);
    _userData.wallet.addCoin(slot.cost);
}

}  // namespace player
