#pragma once

#include <cstdint>
#include <optional>

#include "core/clock.h"

namespace server {

/// One turn of a schedule, from `start` up to but not including `end`.
struct Window {
    /// Counted from 0.
    std::int64_t round = 0;
    core::Seconds start = 0;
    core::Seconds end = 0;
};

/// Windows that repeat for ever and never overlap.
struct Schedule {
    /// The start of the first window.
    core::Seconds from = 0;
    core::Seconds lasts = 0;
    /// From one start to the next. Absent for the same date in every year.
    std::optional<core::Seconds> every;

    Window window(std::int64_t round) const;
    std::optional<Window> openAt(core::Seconds time) const;
    /// The first window that starts after `time`.
    Window nextAfter(core::Seconds time) const;
    std::optional<Window> lastEndedAt(core::Seconds time) const;

private:
    /// How many windows have started by `time`.
    std::int64_t startedBy(core::Seconds time) const;
};

}  // namespace server
