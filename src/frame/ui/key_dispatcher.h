#pragma once

#include <cstdint>
#include <map>

#include "core/lifetime.h"
#include "core/subscription.h"

namespace engine {
class Events;
}

namespace frame {

class KeyBackObserver {
public:
    virtual ~KeyBackObserver() = default;

    /// True when the key was handled, or swallowed; false lets the layer below answer.
    virtual bool onKeyBackClicked() = 0;
};

/// The back-key chain: puts the key to its observers, the newest first, until one handles it.
class KeyDispatcher {
public:
    explicit KeyDispatcher(engine::Events& events);
    ~KeyDispatcher();

    /// The observer is in the chain while the result lives. One that is there already keeps its place.
    core::Subscription registerKeyBack(KeyBackObserver& observer);
    /// Empties the chain.
    void reset() { _dispatchList.clear(); }

private:
    void handlerKeypadEvent();

    /// By the order of registration, the newest first.
    std::map<std::uint64_t, KeyBackObserver*, std::greater<>> _dispatchList;
    std::uint64_t _registrations = 0;
    core::Subscription _keyboardListener;
    core::Lifetime _lifetime;
};

}  // namespace frame
