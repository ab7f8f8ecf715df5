/*
 * Keeps the player's record for the dungeon activity and pays its daily and period rewards.
 * AdventureInfo owns the counters, while CollectEvent works out the period and the day, takes
 * payment and publishes the total. A calendar period resets the record through bindLevel, and a
 * new day resets its daily part through validTime, which the play and share methods run before
 * they touch a counter. Results enter through addCollect, which feeds both the day's best and the
 * running total, and the two claim methods compare these with the milestone tables.
 */
#include "player/events/adventure_info.h"

#include <algorithm>
#include <array>

#include "board/level/csv_file_reader.h"
#include "board/level/level_manager.h"
#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/live/live_calendar.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

using enum RewardName;

constexpr int kFreePlays = 2;

// Ties the shared CollectEvent to this activity. The two member pointers choose which count on a
// PlayerInfo card is read and written, so they must name the same count.
constexpr CollectEvent::Traits kTraits{
    .activity = ActivityType::dungeon,
    .getCount = &PlayerInfo::getFishNum,
    .setCount = &PlayerInfo::setFishNum,
    .boardEvent = frame::EVENT_REFRESH_DUNGEON,
    .playBought = getEventId(stat::ADVENTURE_GIFT, stat::ADVENTURE_GIFT_BUY),
    .playResult = getEventId(stat::ADVENTURE_GIFT, stat::ADVENTURE_SINGLE),
};

}  // namespace

// Stages count from 1. Stage 3, the value left once both are claimed, wraps to the first entry
// with target 80; stage 0 makes at() throw.
const Milestone& AdventureInfo::getOneDayBonusConfig(int stage) {
    static const std::array<Milestone, kDailyStages> stages{{{80, {{coin, 500}}}, {120, {{limitforceremove, 1}}}}};
    return stages.at(stage > kDailyStages ? 0 : stage - 1);
}

const Milestone& AdventureInfo::getTotalBonusConfig(int box) {
    static const std::array<Milestone, kBoxes> boxes{{
        {300, {{coin, 1000}}},
        {1200, {{energy5, 1}, {limitrearrange, 1}, {coin, 1500}}},
        {2000, {{energy5, 3}, {forceremove, 1}, {coin, 3000}}},
        {3000, {{energy5, 5}, {forceremove, 1}, {arrowsetting, 1}, {coin, 6000}}},
        {4000, {{energy5, 7}, {forceremove, 2}, {arrowsetting, 2}, {coin, 10000}}},
    }};
    // Box 6, the value left once all are claimed, is clamped to index 4, the box at 4000.
    return boxes.at(std::min(box, kBoxes) - 1);
}

void AdventureInfo::Saved::serialize(Archive& archive) {
    archive.stamp("_startTime", startTime, StampClock::server);
    archive.field("_level", level);
    // The upper bound is one past the last box, because claimTotal leaves the counter at 6 after
    // box 5. The same holds for _oneDayBonus, which ends at 3.
    archive.field("_totalBonus", totalBonus, {1, kBoxes + 1});
    archive.field("_totalNumber", totalNumber);
    archive.field("_day", day, {1, CollectEvent::kDays});
    archive.field("_oneDayTime", oneDayTime);
    archive.field("_playTime", playTime);
    archive.field("_isShared", isShared);
    archive.field("_oneDayBonus", oneDayBonus, {1, kDailyStages + 1});
    archive.field("_todayNumber", todayNumber);
}

AdventureInfo::AdventureInfo(const EventContext& context) : _context(context), _event(context, kTraits) {}

void AdventureInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored<Saved>(saved, _context);
    _event.restart(_saved.totalNumber);
}

core::Json AdventureInfo::getData() const {
    return savedForm(_saved);
}

void AdventureInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

// The record is replaced as a whole, so each field that isn't named falls back to its default:
// total 0, box 1, day 1, no free plays.
void AdventureInfo::bindLevel() {
    const auto* period = _event.periodAfter(_saved.startTime, _saved.level);
    if (!period) return;
    _saved = {.startTime = period->startTime, .level = period->level};
    _event.restart(0);
}

// Carries over the period's fields and lets the daily ones fall to their defaults, so unused free
// plays lapse. On an unchanged day, or after the week, nothing is touched and nothing is saved.
void AdventureInfo::validTime() {
    const auto today = _event.dayAfter(_saved.day);
    if (!today) return;
    _saved = {.startTime = _saved.startTime,
              .level = _saved.level,
              .totalBonus = _saved.totalBonus,
              .totalNumber = _saved.totalNumber,
              .day = *today};
    _event.announceNewDay();
}

core::Seconds AdventureInfo::getRemainTime() const {
    return _context.calendar.getRemainTime(ActivityType::dungeon);
}

// The open level is a group number counted from 1: group 1 gives offset 0, group 2 gives
// kFishPagesPerGroup. A missing number becomes 0 and fails the range check, and one missing page
// rejects the whole group.
std::optional<int> AdventureInfo::getGroupLevel() const {
    const int group = _event.firstOpenLevel().value_or(0);
    if (group < 1 || group > board::kFishGroups) return std::nullopt;
    const int offset = (group - 1) * board::kFishPagesPerGroup;
    for (int page = 0; page < board::kFishPagesPerGroup; ++page) {
        if (!_context.levels.findRecord(board::kFirstFishLevel + offset + page)) return std::nullopt;
    }
    return offset;
}

int AdventureInfo::getPlayTime() {
    validTime();
    return _saved.playTime;
}

void AdventureInfo::addPlayTime(int plays) {
    addTo(_saved.playTime, plays);
    _context.save.saveData();
}

// The level is checked first so that nothing is spent without one. That also means a false from
// buyDiamond can be reported here as a lack of diamonds.
PlayStart AdventureInfo::startPlay() {
    if (!getGroupLevel()) return PlayStart::noLevel;
    if (getPlayTime() == 0) return buyDiamond() ? PlayStart::started : PlayStart::needDiamonds;
    addPlayTime(-1);
    return PlayStart::started;
}

bool AdventureInfo::buyDiamond() {
    if (!getGroupLevel() || !_event.payForPlay()) return false;
    _context.tracker.logDunChanceBuy();
    return true;
}

void AdventureInfo::addOneDayTime() {
    validTime();
    addTo(_saved.oneDayTime, 1);
    // The test is for equality, so the third level grants the plays and the fourth does not grant
    // them again. Adding 0 on the other calls still saves the new count.
    addPlayTime(_saved.oneDayTime == kLevelsForFreePlays ? kFreePlays : 0);
}

void AdventureInfo::addSharePlayTime() {
    validTime();
    // Sets the flag and reads its old value in one step, so a second share on the same day earns
    // nothing; validTime clears it.
    if (std::exchange(_saved.isShared, true)) return;
    addPlayTime(1);
    _context.statistics.sendCustomEvent(getEventId(stat::ADVENTURE_GIFT, stat::ADVENTURE_GIFT_SHARE), 1);
}

// The total sums the results, but the day keeps its best single one. Results of 60, 90 and 70 add
// 220 to the total and leave todayNumber at 90, enough for stage 1 (80) but not stage 2 (120). The
// total must be updated before credit, which publishes and saves it.
void AdventureInfo::addCollect(int collected) {
    addTo(_saved.totalNumber, collected);
    _saved.todayNumber = std::max(_saved.todayNumber, collected);
    _event.credit(_saved.level, collected, _saved.totalNumber);
    _context.tracker.logDungeonResult(collected);
}

bool AdventureInfo::isTodayClaimable(int stage) const {
    // The bound has to come first: for stage 3 the config wraps to target 80, which would
    // otherwise look reached again.
    return stage <= kDailyStages && _saved.todayNumber >= getOneDayBonusConfig(stage).target;
}

bool AdventureInfo::claimToday() {
    if (!isTodayClaimable(_saved.oneDayBonus)) return false;
    // Asked before the counter moves, so a refusal leaves the stage claimable.
    if (!_context.toolModel.admits(getOneDayBonusConfig(_saved.oneDayBonus).rewards)) return false;
    const int stage = _saved.oneDayBonus++;
    _context.reward(getOneDayBonusConfig(stage).rewards,
                    getEventId(stat::ADVENTURE_GIFT, stat::ADVENTURE_GIFT_DAILY, stage));
    _context.tracker.logDungeonBonusClaim(EventTracker::Bonus::daily, stage);
    return true;
}

bool AdventureInfo::isTotalClaimable(int box) const {
    // hasTotalClaimed also covers boxes past the last, whose config would repeat box 5.
    return !hasTotalClaimed(box) && _saved.totalNumber >= getTotalBonusConfig(box).target;
}

// Pays one box per call, in order. With a total of 1300, two calls pay the boxes at 300 and 1200,
// and a third returns false at 2000.
bool AdventureInfo::claimTotal() {
    if (!isTotalClaimable(_saved.totalBonus)) return false;
    if (!_context.toolModel.admits(getTotalBonusConfig(_saved.totalBonus).rewards)) return false;
    const int box = _saved.totalBonus++;
    _context.reward(getTotalBonusConfig(box).rewards,
                    getEventId(stat::ADVENTURE_GIFT, stat::ADVENTURE_GIFT_TOTAL, box));
    _context.tracker.logDungeonBonusClaim(EventTracker::Bonus::weekly, box);
    return true;
}

}  // namespace player
