#include "engine/widgets/scroll_view.h"

#include <limits>

#include "engine/events/events.h"

namespace engine {
namespace {

/// A touch that has gone further than this along the axis is a drag, and no longer a tap on what lies inside.
constexpr float kDragThreshold = 5;
constexpr float kPullResistance = 0.35F;
/// The weight of the last tick in the speed of a flick.
constexpr float kSpeedSmoothing = 0.4F;
/// What is left after one tick: of a glide's speed, of that speed beyond an end, and of the distance beyond it.
constexpr float kFriction = 0.95F;
constexpr float kBrake = 0.5F;
constexpr float kSpring = 0.8F;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5F;
constexpr float kPointsPerNotch = 60;

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis)
    : RectClip(viewSize), _axis(axis), _content(add()), _touchPane(addAt(std::numeric_limits<int>::max())) {
    // The pane lies in front, so that the view hears of a touch even when a button inside swallows it.
    const auto release = [this](const Touch&) { _finger.reset(); };
    keep(events().onTouch(_touchPane, {.began = [this](const Touch& touch) { return grab(touch); },
                                       .moved = [this](const Touch& touch) { drag(touch); },
                                       .ended = release,
                                       .cancelled = release,
                                       .wheel = [this](const Wheel& wheel) { return turnWheel(wheel); }}));
    setCascadeOpacity(true);
    _content.setCascadeOpacity(true);
    setContentLength(0);
    scheduleUpdate();
}

void ScrollView::setContentLength(float length) {
    _length = length;
    _content.setContentSize(_axis == Axis::vertical ? Size{width(), length} : Size{length, height()});
    setOffset(_offset);
}

float ScrollView::viewLength() const {
    return _axis == Axis::vertical ? height() : width();
}

float ScrollView::maxOffset() const {
    return std::max(0.F, _length - viewLength());
}

void ScrollView::setOffset(float offset) {
    _speed = 0;
    moveContent(std::clamp(offset, 0.F, maxOffset()));
    _previousOffset = _offset;
}

void ScrollView::moveContent(float offset) {
    _offset = offset;
    _content.setPosition(_axis == Axis::vertical ? Vec2{0, height() - _length + offset} : Vec2{-offset, 0});
    onScroll();
}

float ScrollView::along(Vec2 movement) const {
    const Vec2 local = worldTransform().inverse().applyToVector(movement);
    return _axis == Axis::vertical ? local.y : -local.x;
}

float ScrollView::overshoot() const {
    return _offset - std::clamp(_offset, 0.F, maxOffset());
}

Claim ScrollView::grab(const Touch& touch) {
    if (_finger || !isShown()) return Claim::ignore;
    _finger = touch.id;
    _hasMoved = false;
    _speed = 0;
    return Claim::share;
}

void ScrollView::drag(const Touch& touch) {
    if (!_hasMoved) {
        if (std::abs(along(touch.location - touch.start)) <= kDragThreshold) return;
        _hasMoved = true;
        events().captureTouch(touch, _touchPane);
    }
    const float movement = along(touch.delta());
    const float wanted = _offset + movement;
    const float free = std::clamp(wanted, std::min(0.F, _offset), std::max(maxOffset(), _offset));
    moveContent(mix(free, wanted, kPullResistance));
}

bool ScrollView::turnWheel(const Wheel& wheel) {
    if (!isShown()) return false;
    if (!_finger) setOffset(_offset - wheel.notches * kPointsPerNotch);
    return true;
}

void ScrollView::update(float seconds) {
    if (_finger) {
        _speed = mix(_speed, (_offset - _previousOffset) / seconds, kSpeedSmoothing);
    } else {
        glide(seconds);
    }
    _previousOffset = _offset;
}

void ScrollView::glide(float seconds) {
    const float beyond = overshoot();
    if (std::abs(_speed) < kRestSpeed && std::abs(beyond) < kRestDistance) {
        if (_speed != 0 || beyond != 0) setOffset(_offset);
        return;
    }
    _speed *= beyond == 0 ? kFriction : kBrake;
    moveContent(_offset + _speed * seconds - beyond * (1 - kSpring));
}

}  // namespace engine
