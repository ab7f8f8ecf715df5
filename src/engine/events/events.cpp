/*
 * Files each sign-up in one of the lists held by Listeners and returns the subscription that comes
 * back. Touches go through the router, where the round decides who is asked first; post calls the
 * named listeners itself.
 */
#include "engine/events/events.h"

#include "engine/events/listeners.h"
#include "engine/scene/node.h"

namespace engine {

Events::Events(Diagnostics& diagnostics) : _listeners(std::make_unique<Listeners>(diagnostics)) {}

// Defined here, where Listeners is complete, as unique_ptr needs to delete it.
Events::~Events() = default;

core::Subscription Events::onTouch(Node& node, TouchListener listener) {
    return _listeners->touches.add(node, std::move(listener), TouchRouter::Round::first);
}

core::Subscription Events::onMultiTouch(Node& node, TouchListener listener) {
    return _listeners->touches.add(node, std::move(listener), TouchRouter::Round::leftover);
}

void Events::captureTouch(const Touch& touch, const Node& node) {
    _listeners->touches.cancel(touch.id, &node);
}

core::Subscription Events::onBack(std::function<void()> listener) {
    return _listeners->back.add(std::move(listener));
}

core::Subscription Events::onTyping(std::function<void(const Typing&)> listener) {
    return _listeners->typing.add(std::move(listener));
}

core::Subscription Events::onAppState(std::function<void(AppState)> listener) {
    return _listeners->appState.add(std::move(listener));
}

core::Subscription Events::on(std::string_view name, std::function<void(const Event&)> listener) {
    // The first sign-up creates the name's list. Map entries stay put, so a listener may add new
    // names while post is still walking one.
    return _listeners->named[std::string(name)].add(std::move(listener));
}

core::Subscription Events::on(std::string_view name, std::function<void()> listener) {
    return on(name, [listener = std::move(listener)](const Event&) { listener(); });
}

void Events::post(std::string_view name, const std::any& payload) {
    const auto found = _listeners->named.find(name);
    // Event only refers to the name and the payload, so a listener must copy what it wants to use
    // later.
    if (_enabled && found != _listeners->named.end()) _listeners->notify(found->second, Event{name, payload});
}

}  // namespace engine
