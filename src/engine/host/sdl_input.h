#pragma once

#include "engine/geometry/geometry.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Director;

/// Turns the events of a window into a director's input.
class SdlInput {
public:
    SdlInput(SDL_Window& window, Director& director) : _window(window), _director(director) {}

    /// Delivers all that has happened. Answers false when the player asked to quit.
    bool pump();

private:
    void onMouse(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onWindow(const SDL_Event& event);
    void press(Vec2 location, int finger);
    /// Screen points, from fractions of the window and from its own coordinates; both start at the top left.
    Vec2 fromFractions(Vec2 fractions) const;
    Vec2 fromWindow(int x, int y) const;

    SDL_Window& _window;
    Director& _director;
};

}  // namespace engine
