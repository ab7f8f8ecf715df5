#pragma once

#include "engine/events/touch.h"
#include "engine/scene/clip.h"

namespace engine {

enum class Axis { vertical, horizontal };

/// A window on to longer content, which is dragged, flicked or wheeled along one axis and springs back at its ends.
/// Anchored at its lower left corner. Once a touch becomes a drag, it is cancelled for the buttons inside.
class ScrollView : public RectClip {
public:
    explicit ScrollView(Size viewSize, Axis axis = Axis::vertical);

    /// The node that moves. Its children are placed from its lower left corner, as anywhere else.
    Node& content() const { return _content; }
    /// The content's height, or its width when horizontal. Shorter content stays at the top, or the left.
    void setContentLength(float length);

    /// How far the view has moved from the content's top, or its left edge: from 0 to `maxOffset`.
    float offset() const { return _offset; }
    float maxOffset() const;
    /// Jumps there, as far as the content reaches.
    void setOffset(float offset);

    /// Whether the current touch, or else the last one, became a drag.
    bool hasMoved() const { return _hasMoved; }

protected:
    Axis axis() const { return _axis; }
    float viewLength() const;
    /// Called whenever the content has moved.
    virtual void onScroll() {}
    void update(float seconds) override;
    void onExit() override { _finger.reset(); }

private:
    Claim grab(const Touch& touch);
    void drag(const Touch& touch);
    bool turnWheel(const Wheel& wheel);
    void glide(float seconds);
    float along(Vec2 movement) const;
    float overshoot() const;
    void moveContent(float offset);

    Axis _axis;
    Node& _content;
    Node& _touchPane;
    float _length = 0;
    float _offset = 0;
    float _previousOffset = 0;
    float _speed = 0;
    std::optional<int> _finger;
    bool _hasMoved = false;
};

}  // namespace engine
