#pragma once

#include <string_view>

#include "core/clock.h"

namespace ui {

/// A stopwatch in milliseconds, running from when it is made.
class TimeCounter {
public:
    explicit TimeCounter(const core::Clock& clock) : _clock(clock), _start(clock.millis()) {}

    /// Starts it afresh.
    void mark() { _start = _clock.millis(); }
    core::Milliseconds getDiff() const { return _clock.millis() - _start; }

    /// Logs the label and the time, if that is above the threshold.
    void printDiff(std::string_view label) const;
    void setDelta(core::Milliseconds threshold) { _threshold = threshold; }

private:
    const core::Clock& _clock;
    core::Milliseconds _start;
    core::Milliseconds _threshold = 0;
};

}  // namespace ui
