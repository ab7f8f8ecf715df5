/*
 * Keeps the state of the calendar pass and works out the current day from the buy time and the
 * server clock. Claims are stored by day index from 0, while gifts are looked up by day number
 * from 1. A bought pass must have a buy time, since the day and the remaining time read it
 * unchecked; setBuy() sets it and initWithInfo() fills in a missing one.
 */
#include "player/store/calendar_info.h"

#include <algorithm>

#include "core/numbers.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

// Day 1 reads the first entry and day 30 the last; any other day makes at() throw.
Goods CalendarInfo::getConfig(int day) {
    using enum core::ToolType;
    // clang-format off
    static constexpr std::array<Goods, kDays> kGifts{{
        {diamond, 25},     {energy5, 5},  {coin, 2500},  {rearrange, 1}, {arrowsetting, 1},
        {diamond, 25},     {forceremove, 1}, {moveadd5, 1}, {coin, 2500}, {forceremove, 2},
        {energy30, 2},     {diamond, 50}, {moveadd5, 1}, {energy5, 10},  {coin, 5000},
        {diamond, 50},     {forceremove, 2}, {coin, 10000}, {energy5, 10}, {arrowsetting, 2},
        {forceremove, 2},  {coin, 12500}, {moveadd5, 2}, {diamond, 75},  {rearrange, 2},
        {arrowsetting, 2}, {coin, 15000}, {energy30, 3}, {moveadd5, 2},  {diamond, 100},
    }};
    // clang-format on
    return kGifts.at(day - 1);
}

void CalendarInfo::Saved::serialize(Archive& archive) {
    archive.field("_hasBuy", hasBuy);
    archive.field("_state", state, {0, 1});
    archive.field("_curDay", curDay, {0, kDays - 1});
    datedAhead = archive.stamp("_buyTime", buyTime, StampClock::server);
}

void CalendarInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored<Saved>(saved, _context);
    // A pass that was paid for but has lost its date goes on from its last claim.
    if (_saved.hasBuy && !_saved.buyTime) _saved.buyTime = datedFromLastClaim();
    // Comes after the repair above and acts only if the stamp was read as lying ahead of the
    // clock.
    redateFromLastClaim();
}

core::Json CalendarInfo::getData() const {
    return savedForm(_saved);
}

void CalendarInfo::setBuy() {
    _saved.hasBuy = true;
    _saved.buyTime = startOfToday();
    _context.save.saveData();
}

int CalendarInfo::getCurDay() const {
    if (!_saved.hasBuy) return 0;
    // The buy time is a midnight, so 50 hours after it the index is 2. If the clock goes back, the
    // lower bound holds the day at the last claim, so that no earlier day opens again.
    const std::int64_t day = core::floorDiv(_context.serverClock.now() - *_saved.buyTime, core::kDay);
    return static_cast<int>(std::clamp<std::int64_t>(day, _saved.curDay, kDays));
}

bool CalendarInfo::hasClaimed(int dayIndex) const {
    return dayIndex >= 0 && dayIndex < kDays && _saved.state[dayIndex] == 1;
}

bool CalendarInfo::isClaimable() const {
    // The check against kDays is needed: once the pass is over the index is 30, which hasClaimed()
    // reports as unclaimed.
    return _saved.hasBuy && getCurDay() < kDays && !hasClaimed(getCurDay());
}

bool CalendarInfo::claim() {
    // Both checks come before any change, so a gift that the tools do not admit stays claimable
    // today.
    if (!isClaimable() || !_toolModel.admits(getConfig(getCurDay() + 1))) return false;
    constexpr EventId kEventId = getEventId(stat::CALENDAR);
    _saved.curDay = getCurDay();
    _saved.state[_saved.curDay] = 1;
    _toolModel.claimReward(getConfig(_saved.curDay + 1), kEventId);
    _context.statistics.sendCustomEvent(kEventId, _saved.curDay + 1);
    _context.save.saveData();
    return true;
}

bool CalendarInfo::isCalendarShow() const {
    if (!_saved.hasBuy) return _context.calendar.isPackEnable(FestivalType::calendar);
    // Claiming the thirtieth gift ends the pass, even with hours left on that day.
    return !hasClaimed(kDays - 1) && getRemainTime() > 0;
}

core::Seconds CalendarInfo::getRemainTime() const {
    if (!_saved.hasBuy) return _context.calendar.getPackRemainTime(FestivalType::calendar);
    // Counted from the midnight before the purchase: a pass bought at 18:00 has 702 hours left,
    // not 720.
    return *_saved.buyTime + kDays * core::kDay - _context.serverClock.now();
}

void CalendarInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
    redateFromLastClaim();
}

// A pass dated ahead counts as bought today: with the days already claimed behind it, today follows the last claim.
void CalendarInfo::redateFromLastClaim() {
    // The exchange clears the mark, so one reading moves the date once.
    if (std::exchange(_saved.datedAhead, false)) _saved.buyTime = datedFromLastClaim();
}

core::Seconds CalendarInfo::startOfToday() const {
    return _context.serverClock.startOfDay(_context.serverClock.now());
}

core::Seconds CalendarInfo::datedFromLastClaim() const {
    // With the last claim at index 4 this is the midnight four days ago, so getCurDay() gives 4
    // today and 5 tomorrow.
    return startOfToday() - _saved.curDay * core::kDay;
}

}  // namespace player
