/*
 * Holds the lists that Events fills and that Input and post walk, with the touches in a router of
 * their own.
 */
#pragma once

#include <map>

#include "engine/events/events.h"
#include "engine/events/touch_router.h"
#include "engine/runtime/diagnostics.h"

namespace engine {

/// Everybody who has signed up with `Events`, for it and `Input` to call.
struct Events::Listeners {
    template <class... Args>
    using List = SubscriberList<std::function<void(Args...)>>;

    explicit Listeners(Diagnostics& sink) : diagnostics(sink), touches(sink) {}

    template <class Callback, class... Args>
    void notify(SubscriberList<Callback>& list, const Args&... args) {
        // Each callback is guarded by itself and not the walk as a whole.
        list.forEach([&](const auto& slot) { diagnostics.guard([&] { slot->value(args...); }); });
    }

    Diagnostics& diagnostics;
    TouchRouter touches;
    List<> back;
    List<const Typing&> typing;
    List<AppState> appState;
    // The transparent std::less lets post look up a string_view without building a string.
    std::map<std::string, List<const Event&>, std::less<>> named;
};

}  // namespace engine
