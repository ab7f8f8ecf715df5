#pragma once

#include <map>

#include "engine/events/touch.h"
#include "engine/runtime/subscriber_list.h"
#include "engine/scene/handle.h"

namespace engine {

class Diagnostics;
class Node;

/// Offers each new touch to the listeners, front-most first, and sends the rest of it to those that claimed it.
class TouchRouter {
public:
    /// All listeners of one round are asked before any of the next.
    enum class Round { first, leftover };

    explicit TouchRouter(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

    core::Subscription add(Node& node, TouchListener listener, Round round);

    void begin(int id, Vec2 location);
    void move(int id, Vec2 location);
    void end(int id, Vec2 location);
    /// Cancels the touch for all listeners but those of `spared`.
    void cancel(int id, const Node* spared = nullptr);
    void cancelAll();
    void turnWheel(const Wheel& wheel);

private:
    struct Entry {
        Handle<Node> node;
        TouchListener listener;
        Round round;
    };
    using Listener = std::shared_ptr<SubscriberList<Entry>::Slot>;
    using Phase = std::function<void(const Touch&)> TouchListener::*;
    struct Finger {
        Touch touch;
        std::vector<Listener> followers;
    };

    static bool isListening(const Listener& listener);
    std::vector<Listener> listenersAt(Vec2 location);
    void tell(const Listener& listener, Phase phase, const Touch& touch);

    Diagnostics& _diagnostics;
    SubscriberList<Entry> _listeners;
    /// Shared, because a callback may end the very touch that is being delivered.
    std::map<int, std::shared_ptr<Finger>> _fingers;
};

}  // namespace engine
