#include "server/calendar/calendar.h"

#include <algorithm>

#include "core/numbers.h"

namespace server {
namespace {

// In decimal, an id is the hour of its start, two digits of kind and five of row.
constexpr PeriodId kRows = 100'000;
constexpr PeriodId kKinds = 100;

}  // namespace

PeriodId makePeriodId(const Window& window, int kind, int row) {
    return (window.start / core::kHour * kKinds + kind) * kRows + row;
}

int kindOf(PeriodId period) {
    return static_cast<int>(period / kRows % kKinds);
}

std::optional<PeriodId> Calendar::lastEnded(ActivityKind kind, core::Seconds time) const {
    std::optional<PeriodId> latest;
    for (const Activity& activity : activities) {
        const auto window = activity.kind == kind ? activity.schedule.lastEndedAt(time) : std::nullopt;
        if (window) latest = std::max(latest.value_or(0), makePeriodId(*window, core::toInt(kind)));
    }
    return latest;
}

}  // namespace server
