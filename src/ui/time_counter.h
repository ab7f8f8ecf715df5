#pragma once

#include "core/clock.h"

namespace ui {

/// A stopwatch in milliseconds, running from when it is made.
class TimeCounter {
public:
    explicit TimeCounter(const core::Clock& clock) : _clock(clock), _start(clock.millis()) {}

    /// Starts it afresh.
    void mark() { _start = _clock.millis(); }
    core::Milliseconds getDiff() const { return _clock.millis() - _start; }

private:
    const core::Clock& _clock;
    core::Milliseconds _start;
};

}  // namespace ui
