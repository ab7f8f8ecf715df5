#pragma once

#include <optional>

namespace engine {

/// Works out how many fixed ticks real time has made due. Times are in seconds, from any steady clock.
class FramePacer {
public:
    /// Time that is lost beyond this many ticks is not made up for.
    static constexpr int kMostTicksPerFrame = 5;

    /// How long it is until the next tick.
    double timeToWait(double now) const;
    /// The ticks to run now, after that wait: at least one.
    int takeTicks(double now);
    /// Forgets the time that has passed, as after a pause.
    void restart() { _due.reset(); }

private:
    std::optional<double> _due;
};

}  // namespace engine
