#pragma once

#include "engine/events/events.h"

namespace engine {

class Director;

/// What the player does, in screen points, delivered at once. The window feeds it; tests call it themselves.
class Input {
public:
    explicit Input(Director& director) : _director(director) {}

    void touchDown(Vec2 location, int finger = 0);
    void touchMove(Vec2 location, int finger = 0);
    void touchUp(Vec2 location, int finger = 0);
    void cancelTouches();
    /// Down and up with no time between.
    void tap(Vec2 location);
    void wheel(Vec2 location, float notches);

    void back();
    void type(const Typing& typing);
    /// Whether anybody listens for typing.
    bool wantsTyping() const;

    /// Tells the listeners when it is a change. Going to the background cancels all touches.
    void setAppState(AppState state);
    AppState appState() const { return _appState; }

private:
    Events::Listeners& listeners() const;
    bool enabled() const;

    Director& _director;
    AppState _appState = AppState::foreground;
};

}  // namespace engine
