#pragma once

#include <functional>
#include <vector>

#include "core/subscription.h"
#include "engine/events/touch.h"

namespace engine {
class Node;
}

namespace screens {

/// Lets fingers drag and pinch a page, and the mouse wheel zoom it, and tells taps from those.
class PageGestures {
public:
    static constexpr float kMinScale = 0.6F;
    static constexpr float kMaxScale = 4.F / 3;

    /// Both are given places on the screen.
    struct Hooks {
        /// No drag starts on a button.
        std::function<bool(engine::Vec2)> isOnButton;
        std::function<void(engine::Vec2)> onTap;
    };

    /// The page must be anchored at its centre, and be a child of the scene.
    PageGestures(engine::Node& page, Hooks hooks);
    PageGestures(const PageGestures&) = delete;
    PageGestures& operator=(const PageGestures&) = delete;

private:
    engine::Claim press(const engine::Touch& touch);
    void move(const engine::Touch& touch);
    void lift(const engine::Touch& touch, bool mayTap);
    void resetTouchInfo();

    void drag(engine::Vec2 offset);
    void pinch(engine::Vec2 offset);
    void zoom(const engine::Wheel& wheel);
    /// Moves the page, but keeps each of its edges at least `margin` from the screen's opposite edge.
    void shift(engine::Vec2 offset, engine::Vec2 margin);
    bool isOnPage(const engine::Touch& touch) const;

    engine::Node& _page;
    Hooks _hooks;
    /// In the order in which they came down.
    std::vector<engine::Touch> _fingers;
    /// The page's scale and the fingers' distance when the last of them came down.
    float _startScale = 1;
    float _startSpan = 0;
    /// The gesture is no tap.
    bool _moved = false;
    core::Subscription _touchListener;
    core::Subscription _resetListener;
};

}  // namespace screens
