#pragma once

#include <functional>

#include "engine/geometry/geometry.h"

namespace engine {

/// One finger (or the mouse), in screen points.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 previous{};
    Vec2 start{};

    Vec2 delta() const { return location - previous; }
};

/// A turn of the mouse wheel; positive notches are away from the player.
struct Wheel {
    Vec2 location{};
    float notches = 0;
};

/// A listener's answer to a new touch.
enum class Claim {
    ignore,   ///< Hears no more of this touch.
    share,    ///< Follows the touch, and listeners behind are asked too.
    swallow,  ///< Follows the touch, and nobody behind is asked.
};

/// Any member may be left out. Whoever claims a touch gets `ended` or `cancelled`, unless it has left the stage.
struct TouchListener {
    std::function<Claim(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Answers true to keep the turn from the listeners behind.
    std::function<bool(const Wheel&)> wheel{};
};

}  // namespace engine
