/*
 * Pays a sign-in reward at most once a day. The claimed check and the room check both come before
 * the payment, so a refusal leaves the day unstamped and open to another try.
 */
#include "player/meta/sign_in.h"

#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"

namespace player {

bool claimSignIn(const Context& context, UserData& userData, int day) {
    if (userData.daily.isDailyAccepted()) return false;
    // The day must lie from 1 to 6, since the table lookup throws outside it.
    const Goods reward = signInReward(day);
    if (!userData.toolModel.admits(reward)) return false;
    userData.toolModel.claimGoods(reward, getEventId(stat::SIGNIN_GIFT, day));
    userData.daily.acceptDailyReward();

    EventTracker& tracker = context.tracker;
    if (reward.type == core::ToolType::coin) tracker.logBonusItem(EventTracker::UM_CURRENCY_COIN_ID, reward.count, "1");
    if (reward.type == core::ToolType::diamond) tracker.logBonusCrystal(reward.count);
    tracker.logDailyBonusClaim(day);
    return true;
}

}  // namespace player
