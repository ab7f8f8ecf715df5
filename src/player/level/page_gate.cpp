/*
 * Deals with the gate that follows a map page's last level. payForGate only takes the price;
 * openGate is the separate step that moves the progress on and asks for a save. openGate checks
 * neither stars, helpers nor payment, so callers must have settled those first.
 */
#include "player/level/page_gate.h"

#include "board/level/level_manager.h"
#include "player/services.h"

namespace player {

Cards gateHelpers(const Services& player) {
    auto helpers = player.randomFriendsManager.getFriendDatas();
    // Filters a copy, so the manager's own list keeps its cards.
    std::erase_if(helpers, [](const auto& card) { return !card->isEnableUnlock(); });
    return helpers;
}

bool payForGate(Services& player) {
    const Progress& progress = player.userData.progress;
    // The pending gate is tested first, so no diamonds leave the wallet without one.
    if (!progress.needUnlock() || !player.userData.wallet.decDiamond(kGatePrice)) return false;
    const EventId reason = getEventId(stat::UNLOCK_ISLAND);
    player.eventTracker.logUnlockIsle();
    player.statistics.sendItemGet(static_cast<int>(core::ToolType::unlockisland), progress.getCurLevel(), reason);
    player.statistics.sendCurrencyChange(core::ToolType::diamond, -kGatePrice, reason);
    return true;
}

bool openGate(Services& player) {
    Progress& progress = player.userData.progress;
    const int next = progress.getCurLevel() + 1;
    if (!progress.needUnlock() || !board::isMainLevel(next)) return false;
    progress.setLock(false);
    // Must come before setCurLevel, so that the log names the level just completed and not the
    // next one.
    player.eventTracker.logStarsSumWhenMapClear(progress.getCurLevel(), progress.getTotalStar());
    progress.setCurLevel(next);
    progress.getLevelInfo(next).lock = false;
    player.saveRequest.saveData();
    player.eventTracker.setPlayerLevel(next);
    player.randomFriendsManager.replyUnlock();
    return true;
}

}  // namespace player
