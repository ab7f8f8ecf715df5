#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/subscription.h"
#include "engine/events/touch.h"

namespace engine {

class Diagnostics;
class Node;

/// A named message between screens.
struct Event {
    std::string_view name;
    const std::any& payload;

    /// The payload, if it is a T.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&payload);
    }
};

enum class AppState { foreground, background };

/// One stroke of the keyboard.
struct Typing {
    enum class Kind { text, backspace, enter };

    Kind kind = Kind::text;
    /// UTF-8.
    std::string text{};
};

/// Where listeners sign up. Each stays until its subscription ends; `Node::keep` and `Node::keepUntilExit` tie one to
/// a node. Listeners may come and go during a dispatch: one that has gone is not called, a new one waits for the next.
class Events {
public:
    explicit Events(Diagnostics& diagnostics);
    ~Events();

    /// Heard while the node is on stage, visible or not. The front-most node is asked first.
    core::Subscription onTouch(Node& node, TouchListener listener);
    /// Asked after all `onTouch` listeners, so only about the fingers that none of them swallowed.
    core::Subscription onMultiTouch(Node& node, TouchListener listener);
    /// Cancels a touch for all but the listeners of `node`, as when a press becomes a drag.
    void captureTouch(const Touch& touch, const Node& node);

    /// The back key was released.
    core::Subscription onBack(std::function<void()> listener);
    /// While anybody listens, the system's text input is switched on.
    core::Subscription onTyping(std::function<void(const Typing&)> listener);
    core::Subscription onAppState(std::function<void(AppState)> listener);

    core::Subscription on(std::string_view name, std::function<void(const Event&)> listener);
    core::Subscription on(std::string_view name, std::function<void()> listener);
    /// Calls the name's listeners now, in the order in which they signed up. They may post in turn.
    void post(std::string_view name, const std::any& payload = {});

    /// Switches touches, keys and named events together; app state changes are always delivered.
    /// A finger that lifts while they are off is cancelled.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    friend class Input;
    struct Listeners;

    std::unique_ptr<Listeners> _listeners;
    bool _enabled = true;
};

/// Those of the current director.
Events& events();

}  // namespace engine
