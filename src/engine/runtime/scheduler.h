#pragma once

#include <functional>
#include <memory>

#include "core/subscription.h"

namespace engine {

class Diagnostics;

/// Calls back as game time passes, in the order of signing up, until the subscription ends.
/// An entry that is made while the scheduler runs waits for the next tick.
class Scheduler {
public:
    explicit Scheduler(Diagnostics& diagnostics);
    ~Scheduler();

    core::Subscription everyTick(std::function<void(float seconds)> callback);
    core::Subscription every(float seconds, std::function<void()> callback);
    core::Subscription after(float seconds, std::function<void()> callback);
    core::Subscription nextTick(std::function<void()> callback);

    void tick(float seconds);

private:
    struct Entries;
    std::unique_ptr<Entries> _entries;
};

/// That of the current director.
Scheduler& scheduler();

}  // namespace engine
