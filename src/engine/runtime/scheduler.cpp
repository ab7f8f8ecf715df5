/*
 * Runs timed callbacks by adding up the lengths of ticks, with no clock. The other timers are
 * lambdas around `everyTick` that each carry their own elapsed time, and `tick` walks them all.
 */
#include "engine/runtime/scheduler.h"

#include "engine/runtime/diagnostics.h"
#include "engine/runtime/subscriber_list.h"
#include "engine/runtime/timing.h"

namespace engine {

struct Scheduler::Entries {
    Diagnostics& diagnostics;
    SubscriberList<std::function<void(float)>> callbacks;
};

Scheduler::Scheduler(Diagnostics& diagnostics) : _entries(std::make_unique<Entries>(Entries{diagnostics})) {}

Scheduler::~Scheduler() = default;

core::Subscription Scheduler::everyTick(std::function<void(float)> callback) {
    return _entries->callbacks.add(std::move(callback));
}

core::Subscription Scheduler::every(float seconds, std::function<void()> callback) {
    return everyTick([seconds, callback = std::move(callback), elapsed = 0.0](float step) mutable {
        elapsed += step;
        if (!hasReached(elapsed, seconds)) return;
        // Subtracting keeps the remainder: a period of 0.025 s at 60 ticks a second fires on the
        // second and third tick. There is at most one call a tick, however short the period.
        elapsed -= seconds;
        callback();
    });
}

core::Subscription Scheduler::after(float seconds, std::function<void()> callback) {
    return everyTick([seconds, callback = std::move(callback), elapsed = 0.0](float step) mutable {
        elapsed += step;
        // Emptied before the call, so it fires once, even if the entry outlives it.
        if (callback && hasReached(elapsed, seconds)) std::exchange(callback, nullptr)();
    });
}

core::Subscription Scheduler::nextTick(std::function<void()> callback) {
    return after(0, std::move(callback));
}

void Scheduler::tick(float seconds) {
    _entries->callbacks.forEach([&](const auto& slot) { _entries->diagnostics.guard([&] { slot->value(seconds); }); });
}

}  // namespace engine
