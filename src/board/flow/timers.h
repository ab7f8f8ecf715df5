#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace board {

/// The board's clock and its one queue of delayed actions. Actions due on the same tick run in the order they were set.
class Timers {
public:
    std::int64_t now() const { return _now; }
    /// Runs `action` at the start of the step in which `seconds` have passed, and never before the next one.
    void after(double seconds, std::function<void()> action);
    /// Starts the next tick and runs what is due.
    void advance();
    std::size_t pending() const { return _queue.size(); }

private:
    struct Timer {
        std::int64_t due;
        std::function<void()> action;
    };

    std::int64_t _now = 0;
    /// The next one to run is the last.
    std::vector<Timer> _queue;
};

}  // namespace board
