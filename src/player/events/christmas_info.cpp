/*
 * Keeps the player's record for the Christmas activity: daily plays, a running total of hats and
 * the bells paid from it. CollectEvent supplies the period, the day, payment and the friends'
 * board, while ChristmasInfo holds the counters and decides what resets. bindLevel starts a new
 * record for a later period, and checkTime renews the daily fields. addTotalNum raises the total,
 * against which claimBonus pays the bells strictly in order.
 */
#include "player/events/christmas_info.h"

#include <array>

#include "board/level/csv_file_reader.h"
#include "board/level/level_manager.h"
#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

// Selects the hat count on PlayerInfo cards, so CollectEvent reads and writes that number for the
// player and the friends.
constexpr CollectEvent::Traits kTraits{
    .activity = ActivityType::chrismas,
    .getCount = &PlayerInfo::getHatNum,
    .setCount = &PlayerInfo::setHatNum,
    .boardEvent = frame::EVENT_REFRESH_CHRISTMAS_BOARD,
    .playBought = getEventId(stat::CHRISTMAS, stat::CHRISTMAS_BUY),
    .playResult = getEventId(stat::CHRISTMAS, stat::CHRISTMAS_SINGLE),
};

}  // namespace

const Milestone& ChristmasInfo::getRewardConfig(int bell) {
    using enum RewardName;
    static const std::array<Milestone, kBells> bells{{
        {100, {{coin, 750}}},
        {500, {{coin, 1500}, {limitrearrange, 1}}},
        {1200, {{energy5, 2}, {limitarrowsetting, 1}, {coin, 2000}}},
        {2000, {{energy5, 3}, {rearrange, 1}, {coin, 3000}}},
        {3000, {{energy30, 1}, {limitforceremove, 2}, {arrowsetting, 2}, {coin, 5000}}},
        {4000, {{energy30, 1}, {forceremove, 2}, {arrowsetting, 2}, {coin, 10000}}},
        {5000, {{energy30, 2}, {forceremove, 3}, {rearrange, 3}, {coin, 20000}}},
    }};
    // Bells count from 1, and at() throws outside 1 to 7, so callers must check the bound first.
    return bells.at(bell - 1);
}

void ChristmasInfo::Saved::serialize(Archive& archive) {
    archive.stamp("_startTime", startTime, StampClock::server);
    archive.field("_level", level);
    archive.field("_guided", guided);
    archive.field("_playTime", playTime);
    archive.field("_totalNum", totalNum);
    archive.field("_day", day, {1, CollectEvent::kDays});
    // Counts claimed bells, hence the range from 0 for none to 7 for all.
    archive.field("_state", state, {0, kBells});
    archive.field("_hasShared", hasShared);
}

ChristmasInfo::ChristmasInfo(const EventContext& context) : _context(context), _event(context, kTraits) {}

void ChristmasInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored<Saved>(saved, _context);
    // The own card must show the restored total, and answers to requests made for the earlier
    // record must not reach it.
    _event.restart(_saved.totalNum);
}

core::Json ChristmasInfo::getData() const {
    return savedForm(_saved);
}

void ChristmasInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

// Only the guided flag outlives a period. The fields left out take their defaults, which include
// day 1 and a full set of daily plays.
void ChristmasInfo::bindLevel() {
    const auto* period = _event.periodAfter(_saved.startTime, _saved.level);
    if (!period) return;
    _saved = {.startTime = period->startTime, .level = period->level, .guided = _saved.guided};
    _event.restart(0);
    _context.save.saveData();
}

// Plays are set to 2, not added to, so leftovers lapse at the change of day. The total and the
// claimed bells belong to the period and stay.
void ChristmasInfo::checkTime() {
    const auto today = _event.dayAfter(_saved.day);
    if (!today) return;
    _saved.day = *today;
    _saved.playTime = kDailyPlays;
    _saved.hasShared = false;
    _event.announceNewDay();
}

// The period's first open level is used as the level number itself, unlike in AdventureInfo, where
// it names a group of pages.
std::optional<int> ChristmasInfo::getCurrentChristmasLevel() const {
    const int level = _event.firstOpenLevel().value_or(0);
    if (level < board::kFirstChristmasLevel || !_context.levels.findRecord(level)) return std::nullopt;
    return level;
}

int ChristmasInfo::getPlayTime() {
    checkTime();
    return _saved.playTime;
}

// getPlayTime moves the day on first, so a new day's plays are used before diamonds are asked for.
// A paid play starts directly and never passes through the play counter.
PlayStart ChristmasInfo::startPlay() {
    if (!getCurrentChristmasLevel()) return PlayStart::noLevel;
    if (getPlayTime() > 0) {
        addPlayTime(-1);
        return PlayStart::started;
    }
    if (!_event.payForPlay()) return PlayStart::needDiamonds;
    _context.tracker.logChrisChanceBuy();
    return PlayStart::started;
}

void ChristmasInfo::addSharePlayTime() {
    // The exchange returns the old flag, so the extra play is granted once until checkTime clears
    // the flag for another day.
    if (std::exchange(_saved.hasShared, true)) return;
    _context.statistics.sendCustomEvent(getEventId(stat::CHRISTMAS, stat::CHRISTMAS_SHARE), 1);
    addPlayTime(1);
}

void ChristmasInfo::addPlayTime(int plays) {
    addTo(_saved.playTime, plays);
    _context.save.saveData();
}

// The total is raised first because credit publishes the value it is given; credit also does the
// saving.
void ChristmasInfo::addTotalNum(int hats) {
    addTo(_saved.totalNum, hats);
    _event.credit(_saved.level, hats, _saved.totalNum);
}

MilestoneState ChristmasInfo::getBellType(int bell) const {
    return stateOf(getRewardConfig(bell), bell, _saved.totalNum, _saved.state);
}

bool ChristmasInfo::claimBonus(int bell) {
    // The bound is needed although bells go in order: after the seventh, isClaimable(8) is true,
    // and looking up bell 8 would throw. With no bell claimed, bell 2 is refused even if the total
    // has passed 500.
    if (bell > kBells || !isClaimable(bell) || getBellType(bell) != MilestoneState::reached) return false;
    // Must precede the change of state, or a refused reward would count as claimed.
    if (!_context.toolModel.admits(getRewardConfig(bell).rewards)) return false;
    _saved.state = bell;
    _context.reward(getRewardConfig(bell).rewards, getEventId(stat::CHRISTMAS, stat::CHRISTMAS_REWARD), bell);
    _context.tracker.logChrismasClaim(bell);
    return true;
}

void ChristmasInfo::guideFinish() {
    _saved.guided = true;
    _context.save.saveData();
}

}  // namespace player
