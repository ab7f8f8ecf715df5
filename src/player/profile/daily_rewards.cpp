/*
 * Works out the sign-in day from the last claimed day and its stamp, and keeps a separate daily
 * count with its own stamp.
 */
#include "player/profile/daily_rewards.h"

#include <algorithm>

#include "player/live/server_clock.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

void DailyRewards::serialize(Archive& archive) {
    archive.field("dailyReward", _saved.dailyReward, {-1, kRunLength});
    archive.stamp("dailyTimeStamp", _saved.dailyTimeStamp, StampClock::server);
    archive.stamp("actualDayStamp", _saved.actualDayStamp, StampClock::server);
    archive.field("acceptEnergyMail", _saved.acceptEnergyMail);
}

DailyRewards::Today DailyRewards::getCurDay() {
    const auto& clock = _context.serverClock;
    const bool hasRun = _saved.dailyTimeStamp.isSet();
    const std::int64_t daysSinceClaim = clock.daysSince(_saved.dailyTimeStamp);
    const int lastDay = std::max(_saved.dailyReward, 1);
    // A negative difference, from a clock that went back, also counts as claimed.
    if (hasRun && daysSinceClaim <= 0) return {lastDay, true};

    resetActualTime();
    // Claiming on the very next day moves the run on, 3 to 4 and 6 round to 1; a longer gap gives
    // 1.
    return {hasRun && daysSinceClaim == 1 ? lastDay % kRunLength + 1 : 1, false};
}

void DailyRewards::acceptDailyReward() {
    // The day must be read before the new stamp is set, or getCurDay would answer with the
    // previous day.
    _saved.dailyReward = getCurDay().day;
    _saved.dailyTimeStamp = _context.serverClock.stampDay();
    _context.save.saveData();
}

bool DailyRewards::isEnergyAcceptMax() const {
    constexpr int kDailyLimit = 100'000'000;
    return _saved.acceptEnergyMail >= kDailyLimit;
}

void DailyRewards::resetActualTime() {
    const auto& clock = _context.serverClock;
    // A first stamp leaves the count alone; only a later day clears it.
    if (!_saved.actualDayStamp.isSet()) {
        _saved.actualDayStamp = clock.stampDay();
    } else if (clock.daysSince(_saved.actualDayStamp) > 0) {
        _saved.actualDayStamp = clock.stampDay();
        _saved.acceptEnergyMail = 0;
    }
}

}  // namespace player
