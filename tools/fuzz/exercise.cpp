/*
 * Walks a rig through the calls that read and change a loaded profile, so that a value which
 * parsed well but makes no sense gets used. The profile comes first, then the store, the
 * collecting events and the other events, all on the same user data, so later calls meet what
 * earlier ones changed. Return values are dropped: the calls are made for what they set off.
 */
#include "exercise.h"

#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/store/calendar_info.h"
#include "player/store/superpack_info.h"

namespace fuzz {

namespace {

void useProfile(player::UserData& me) {
    me.energy.getTime();
    me.energy.costEnergy();
    me.daily.acceptDailyReward();
    me.boosters.checkLimit();
    me.progress.checkStar();
    me.rating.checkRate(true);
    me.mail.redomail();
    me.tasks.playLevel();
    for (const auto& task : me.tasks.getValidConfig()) me.tasks.claim(task.kind, me.toolModel);
    for (const auto& event : me.serverEvents.getValidEventInfo()) me.serverEvents.completeEvent(event);
}

void useStore(player::Services& services) {
    services.marketModel.purchaseFinish("extradiamond_1", "inDiscount,unlimit");
    services.marketModel.getOffer(player::FestivalType::superPack);
    services.userData.getSuperPackInfo().setSuperPackEnable();
    services.userData.getCalendarInfo().isCalendarShow();
    services.userData.getCalendarInfo().claim();
    services.isTotalEventShow();
    // The second call meets the state that the first one left.
    services.timeLineModel.popPack();
    services.timeLineModel.popPack();
}

void useCollectEvents(player::UserData& me) {
    me.getAdvInfo().addOneDayTime();
    me.getAdvInfo().startPlay();
    me.getAdvInfo().addCollect(100);
    me.getAdvInfo().claimToday();
    me.getAdvInfo().claimTotal();
    me.getAdvInfo().getScoreBoard();
    me.getChristmasInfo().getPlayTime();
    me.getChristmasInfo().startPlay();
    me.getChristmasInfo().addTotalNum(100);
    // Bells count from 1, so the last one, kBells, is included.
    for (int bell = 1; bell <= player::ChristmasInfo::kBells; ++bell) me.getChristmasInfo().claimBonus(bell);
}

void useOtherEvents(player::UserData& me) {
    me.getCakeInfo().exchangeCollection(1);
    me.getCakeInfo().makeCurrentCake();
    me.getCopyInfo().getConvertLevel();
    // One win for each step, before the claims below ask for the reward.
    for (int step = 0; step < player::CopyInfo::kSteps; ++step) me.getCopyInfo().winStep(1000);
    me.getCopyInfo().claimCompleteLevel();
    me.getCopyInfo().claimRankBonus();
    me.getCopyInfo().askForRanking([](const auto&) {});
    me.getVSInfo().addTempData(10);
    me.getVSInfo().resendData();
    // Aims one above the claim state, so the number follows the loaded profile: a state of 2 asks
    // for milestone 3.
    me.getVSInfo().claimMilestone(me.getVSInfo().getClaimState() + 1);
    me.getVSInfo().askForLastRank();
    me.getVSInfo().claimTotal();
    me.getEasterInfo().redeemItem(1);
    me.getEasterInfo().getRedeemInfo();
    me.getEasterInfo().getRefreshTime();
}

}  // namespace

void exercise(rig::Rig& rig) {
    useProfile(rig.userData());
    useStore(rig.services());
    useCollectEvents(rig.userData());
    useOtherEvents(rig.userData());
    // Pumped after all the calls above, so that requests they left waiting are handled while the
    // rig still lives. Going to the background comes last and so meets the profile as the replies
    // left it.
    rig.http.pump();
    rig.services().onEnterBackground();
}

}  // namespace fuzz
