/*
 * Turns the activities, packs, tasks and notes of a settings file into the calendar's structs, and
 * throws through Setting::refuse at the first value that breaks a rule. Each entry reader rejects
 * unknown keys before it reads a value, and takes the times through readSchedule(), or through
 * readStarts() for notes, which have no length. Rules that join several values, such as the number
 * of levels that a copy challenge needs for its length, are checked once the schedule is known.
 */
#include "server/settings/calendar_settings.h"

#include <fmt/core.h>

#include "server/settings/setting.h"

namespace server {
namespace {

constexpr int kLastMainLevel = 510;
constexpr int kFirstChristmasLevel = 2001;
constexpr int kLastChristmasLevel = 2008;
constexpr int kFishGroups = 4;
// Fits a 32-bit int with room to spare: even two such amounts add up to 2,000,000,000, below the
// limit of 2,147,483,647.
constexpr int kLargestAmount = 1'000'000'000;
constexpr int kLargestRow = 99;
constexpr std::size_t kDaysOfSuperPack = 7;
// Stands in for the interval of an entry that repeats by the year, whose Schedule holds none; the
// shortest year gives a limit that holds in leap years too.
constexpr core::Seconds kShortestYear = 365 * core::kDay;
/// The copy challenge plays a new chain of levels in each stretch of this length.
constexpr core::Seconds kCopyCycle = core::kWeek / 2;
constexpr int kCopyChain = 3;

// The numbers are cast straight to ActivityKind, so each must match its enumerator.
constexpr NamedNumber kActivityKinds[] = {
    {"christmas", 1}, {"copy", 2}, {"easter", 3}, {"contest", 4}, {"cake", 5}, {"fish", 6},
};
constexpr NamedNumber kPackKinds[] = {
    {"thanksgiving", 1}, {"blackFriday", 2}, {"christmas", 3},  {"newYear", 4},   {"chineseYear", 5},
    {"valentine", 6},    {"easter", 7},      {"spring", 8},     {"children", 9},  {"independence", 10},
    {"summer", 11},      {"midAutumn", 12},  {"halloween", 13}, {"calendar", 14}, {"super", Pack::kSuperPack},
};
constexpr NamedNumber kTaskKinds[] = {{"buyDiamonds", 1}, {"energy", 2}, {"invite", 4}};

Schedule readStarts(const Setting& entry) {
    const Setting every = entry["every"];
    // A year has no fixed count of seconds, so it is stored as an empty `every`.
    return {.from = entry["from"].moment(), .every = every.is("year") ? std::nullopt : std::optional(every.duration())};
}

/// What one window's `openLevel` must hold.
struct LevelRule {
    std::int64_t count = 0;
    int lowest = 0;
    int highest = 0;
};

LevelRule levelRuleOf(ActivityKind kind, core::Seconds lasts) {
    switch (kind) {
        case ActivityKind::christmas: return {1, kFirstChristmasLevel, kLastChristmasLevel};
        case ActivityKind::fish: return {1, 1, kFishGroups};
        // Rounds up to whole stretches of half a week, each with a chain of 3 levels: 7d fills 2
        // stretches and needs 6 levels, 8d reaches into a third and needs 9.
        case ActivityKind::copy: return {(lasts + kCopyCycle - 1) / kCopyCycle * kCopyChain, 1, kLastMainLevel};
        // A count of 0 tells readLevels() that this kind takes no levels.
        default: return {};
    }
}

std::vector<std::vector<int>> readLevels(const Setting& lists, const LevelRule& rule) {
    if (lists.exists() && rule.count == 0) lists.refuse("is not a setting of this kind");
    auto levels = lists.list([&rule](const Setting& list) {
        auto numbers = list.list([&rule](const Setting& level) { return level.integer(rule.lowest, rule.highest); });
        if (std::ssize(numbers) != rule.count) list.refuse(fmt::format("must have the length {}", rule.count));
        return numbers;
    });
    // list() gives nothing for a missing list as well as for an empty one, so this catches both.
    if (levels.empty() && rule.count > 0) lists.refuse("must hold a list of levels");
    return levels;
}

}  // namespace

int readLevel(const Setting& level) {
    return level.integer(1, kLastMainLevel);
}

int readAmount(const Setting& amount) {
    return amount.integer(0, kLargestAmount);
}

Schedule readSchedule(const Setting& entry) {
    Schedule schedule = readStarts(entry);
    schedule.lasts = entry["lasts"].duration();
    // A window as long as its interval is allowed and runs on without a gap; a longer one would
    // overlap the next.
    if (schedule.lasts > schedule.every.value_or(kShortestYear)) entry["lasts"].refuse("must not exceed \"every\"");
    return schedule;
}

Activity readActivity(const Setting& entry) {
    entry.allowOnly({"kind", "from", "every", "lasts", "levels"});
    const ActivityKind kind{entry["kind"].oneOf(kActivityKinds)};
    const Schedule schedule = readSchedule(entry);
    if (kind == ActivityKind::easter && schedule.lasts <= core::kWeek) {
        entry["lasts"].refuse("must exceed 7d, since no eggs are found in the last week");
    }
    const bool paysAfterwards = kind == ActivityKind::copy || kind == ActivityKind::contest;
    // Testing for equality is enough, because readSchedule() has already refused a longer window.
    if (paysAfterwards && schedule.lasts == schedule.every.value_or(kShortestYear)) {
        entry["lasts"].refuse("must leave a gap, in which the final prizes are paid");
    }
    return {kind, schedule, readLevels(entry["levels"], levelRuleOf(kind, schedule.lasts))};
}

Pack readPack(const Setting& entry) {
    entry.allowOnly({"kind", "from", "every", "lasts", "rows"});
    Pack pack{entry["kind"].oneOf(kPackKinds), readSchedule(entry),
              entry["rows"].list([](const Setting& row) { return row.integer(1, kLargestRow); })};
    // Comes before the default below, so that a super pack without rows is refused and not given
    // the single row 1.
    if (pack.kind == Pack::kSuperPack && pack.rows.size() != kDaysOfSuperPack) {
        entry["rows"].refuse("must name a row for each of seven days");
    }
    if (pack.rows.empty()) pack.rows = {1};
    return pack;
}

Task readTask(const Setting& entry) {
    entry.allowOnly({"kind", "from", "every", "lasts", "count", "reward"});
    return {entry["kind"].oneOf(kTaskKinds), readSchedule(entry), readAmount(entry["count"]),
            readAmount(entry["reward"])};
}

Note readNote(const Setting& entry) {
    entry.allowOnly({"from", "every", "title", "content", "fromLevel"});
    return {readStarts(entry), entry["title"].servedText(), entry["content"].servedText(),
            readLevel(entry["fromLevel"])};
}

}  // namespace server
