/*
 * Turns moments into numbered windows. `startedBy` counts the starts up to a moment, and the three
 * queries pass that count, or one less, to `window` for the next or latest round. Before `from`
 * the count is 0, so the two that look back meet round -1 and give nothing.
 */
#include "server/calendar/schedule.h"

#include <chrono>

namespace server {
namespace {

using namespace std::chrono;

year_month_day dateOf(core::Seconds time) {
    return floor<days>(sys_seconds(seconds(time)));
}

/// The 29th of February becomes the 1st of March in a year that lacks it.
core::Seconds addYears(core::Seconds time, std::int64_t count) {
    const year_month_day date = dateOf(time);
    return time + seconds(sys_days(date + years(count)) - sys_days(date)).count();
}

}  // namespace

Window Schedule::window(std::int64_t round) const {
    const core::Seconds start = every ? from + round * *every : addYears(from, round);
    return {round, start, start + lasts};
}

std::optional<Window> Schedule::openAt(core::Seconds time) const {
    const Window latest = window(startedBy(time) - 1);
    return latest.round >= 0 && time < latest.end ? std::optional(latest) : std::nullopt;
}

Window Schedule::nextAfter(core::Seconds time) const {
    return window(startedBy(time));
}

std::optional<Window> Schedule::lastEndedAt(core::Seconds time) const {
    // A window has ended once its start lies at least `lasts` back, so counting starts at that
    // earlier moment counts the ends.
    const std::int64_t ended = startedBy(time - lasts);
    return ended > 0 ? std::optional(window(ended - 1)) : std::nullopt;
}

std::int64_t Schedule::startedBy(core::Seconds time) const {
    if (time < from) return 0;
    if (every) return (time - from) / *every + 1;
    const std::int64_t thisYear = (dateOf(time).year() - dateOf(from).year()).count();
    // This year's date may still be ahead: from 10 May 2020, 1 May 2022 gives 2, whose window
    // starts later, so only rounds 0 and 1 have started.
    return window(thisYear).start <= time ? thisYear + 1 : thisYear;
}

}  // namespace server
