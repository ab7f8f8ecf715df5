/*
 * Holds the latest announcements, packs and activities in maps keyed by kind, and answers
 * questions about them against the server clock's estimate. The setters replace a whole map or
 * value, and the queries look the record up afresh and compare its window with the current time,
 * so nothing here has to be closed when a window ends.
 */
#include "player/live/live_calendar.h"

#include "core/numbers.h"
#include "player/live/server_clock.h"

namespace player {

namespace {

template <class Record>
auto firstOfEachKind(const std::vector<Record>& records) {
    std::map<decltype(Record::kind), Record> byKind;
    // emplace leaves a key that is already there untouched, which is why the first record of a
    // kind wins.
    for (const auto& record : records) byKind.emplace(record.kind, record);
    return byKind;
}

template <class Kind, class Record>
const Record* find(const std::map<Kind, Record>& records, Kind kind) {
    const auto found = records.find(kind);
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace

bool LiveCalendar::isInDiscount() const {
    return _discount && _discount->containsWithEnds(_clock.getServerTime());
}

const GiftRecord* LiveCalendar::getPackInfo(FestivalType pack) const {
    return find(_packs, pack);
}

bool LiveCalendar::isPackEnable(FestivalType pack) const {
    const auto* record = getPackInfo(pack);
    return record && record->containsStrictly(_clock.getServerTime());
}

int LiveCalendar::getPackID(FestivalType pack) const {
    const auto* record = getPackInfo(pack);
    return record ? record->row : -1;
}

int LiveCalendar::getSuperPackId() const {
    constexpr int kCycleDays = 7;
    const auto* record = getPackInfo(FestivalType::superPack);
    if (!record || record->order.size() < kCycleDays) return 1;
    // Whole days since the pack's start, wrapped to a week: nine days in gives index 2. Rounding
    // down keeps the index from going negative when the start still lies ahead: one second before
    // it is day -1, index 6.
    return record->order[core::floorMod(core::floorDiv(_clock.now() - record->startTime, core::kDay), kCycleDays)];
}

void LiveCalendar::setPacks(const std::vector<GiftRecord>& records) {
    _packs = firstOfEachKind(records);
}

const ActivityRecord* LiveCalendar::getActivity(ActivityType activity) const {
    return find(_activities, activity);
}

bool LiveCalendar::isActivityOpen(ActivityType activity) const {
    const auto* record = getActivity(activity);
    if (!record) return false;
    const bool withEnds = activity == ActivityType::chrismas || activity == ActivityType::vs;
    // At exactly endTime an event with its ends is still open, and the others are already closed.
    return withEnds ? record->containsWithEnds(_clock.getServerTime())
                    : record->containsStrictly(_clock.getServerTime());
}

void LiveCalendar::setActivities(const std::vector<ActivityRecord>& records) {
    _activities = firstOfEachKind(records);
}

core::Seconds LiveCalendar::remainTime(const Window* window) const {
    // The difference is not clamped: a window that ended ten seconds ago gives -10. So -1 may also
    // mean that it ended a second ago, and callers should treat every negative value as closed.
    return window ? window->endTime - _clock.now() : -1;
}

}  // namespace player
