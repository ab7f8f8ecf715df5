/*
 * Holds delayed actions in a vector sorted by falling due tick, so that advance takes the due ones
 * off the back.
 */
#include "board/flow/timers.h"

#include <algorithm>

#include "board/timing.h"

namespace board {

void Timers::after(double seconds, std::function<void()> action) {
    const std::int64_t due = _now + timing::ticksOf(seconds);
    const auto place = std::ranges::partition_point(_queue, [due](const Timer& timer) { return timer.due > due; });
    _queue.insert(place, {due, std::move(action)});
}

void Timers::advance() {
    ++_now;
    while (!_queue.empty() && _queue.back().due <= _now) {
        // Moved out and popped first, because the action may itself call after() and shift the
        // queue.
        const std::function<void()> action = std::move(_queue.back().action);
        _queue.pop_back();
        action();
    }
}

}  // namespace board
