/*
 * Passes the player's input to the lists that Events has filled, activating the director whenever
 * it fetches them. While events are switched off, downs, moves, wheel turns, back and typing are
 * dropped.
 */
#include "engine/events/input.h"

#include "engine/events/listeners.h"
#include "engine/runtime/director.h"

namespace engine {

Events::Listeners& Input::listeners() const {
    _director.activate();
    return *_director.events()._listeners;
}

bool Input::enabled() const {
    return _director.events().isEnabled();
}

void Input::touchDown(Vec2 location, int finger) {
    if (enabled()) listeners().touches.begin(finger, location);
}

void Input::touchMove(Vec2 location, int finger) {
    // Moves dropped while events are off leave the touch's location as it was, so the next
    // delivered delta spans them.
    if (enabled()) listeners().touches.move(finger, location);
}

void Input::touchUp(Vec2 location, int finger) {
    if (enabled()) {
        listeners().touches.end(finger, location);
    } else {
        // The finger must leave the router even now, or it would count as still down.
        listeners().touches.cancel(finger);
    }
}

void Input::cancelTouches() {
    listeners().touches.cancelAll();
}

void Input::tap(Vec2 location) {
    touchDown(location);
    touchUp(location);
}

void Input::wheel(Vec2 location, float notches) {
    if (enabled()) listeners().touches.turnWheel({location, notches});
}

void Input::back() {
    if (enabled()) listeners().notify(listeners().back);
}

void Input::type(const Typing& typing) {
    if (enabled()) listeners().notify(listeners().typing, typing);
}

bool Input::wantsTyping() const {
    return !listeners().typing.empty();
}

void Input::setAppState(AppState state) {
    // The new state is stored before anybody is told, so appState already answers with it.
    if (std::exchange(_appState, state) == state) return;
    if (state == AppState::background) cancelTouches();
    listeners().notify(listeners().appState, state);
}

}  // namespace engine
