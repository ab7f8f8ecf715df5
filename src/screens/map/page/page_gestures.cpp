/*
 * Turns touches and wheel turns into moves and scalings of the page, and reports a tap when a
 * finger lifts without either. `press` records the fingers and the pinch's starting values, `move`
 * chooses between pinch and drag, and `lift` decides on the tap. Every change of position goes
 * through `shift`, which holds the page within reach of the screen.
 */
#include "screens/map/page/page_gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/events/events.h"
#include "engine/runtime/director.h"
#include "ui/hub/event_posters.h"

namespace screens {
namespace {

using engine::Touch;
using engine::Vec2;

// Compared with the sum of both distances: a finger that strayed by (5, 5) still taps, one that
// strayed by (6, 5) does not.
constexpr float kTapSlop = 10;
/// At full scale and above; a smaller page has a smaller margin.
constexpr Vec2 kDragMargin{500, 800};
constexpr Vec2 kPinchMargin{307, 512};
constexpr float kZoomPerNotch = 1.1F;

// Limits the centre along one axis. With a side of 1152, a screen of 720 and a margin of 500 it
// stays between 500 - 576 = -76 and 720 - 500 + 576 = 796. Should the limits cross, the upper one
// wins.
float keepInView(float centre, float side, float screenSide, float margin) {
    return std::min(std::max(centre, margin - side / 2), screenSide - margin + side / 2);
}

}  // namespace

PageGestures::PageGestures(engine::Node& page, Hooks hooks) : _page(page), _hooks(std::move(hooks)) {
    const auto turn = [this](const engine::Wheel& wheel) {
        zoom(wheel);
        return true;
    };
    engine::Events& events = engine::events();
    _touchListener = events.onMultiTouch(page, {.began = [this](const Touch& touch) { return press(touch); },
                                                .moved = [this](const Touch& touch) { move(touch); },
                                                .ended = [this](const Touch& touch) { lift(touch, true); },
                                                .cancelled = [this](const Touch& touch) { lift(touch, false); },
                                                .wheel = turn});
    _resetListener = events.on(ui::EVENT_RESET_TOUCH_INFO, [this] { resetTouchInfo(); });
}

engine::Claim PageGestures::press(const Touch& touch) {
    _fingers.push_back(touch);
    // A second finger rules out a tap until a finger next comes down alone, so lifting the fingers
    // of a pinch one by one taps nothing.
    _moved = _fingers.size() > 1;
    _startScale = _page.scaleX();
    // For a lone finger this is its distance to itself, 0.
    _startSpan = distance(_fingers.front().location, touch.location);
    return engine::Claim::share;
}

void PageGestures::move(const Touch& touch) {
    const auto finger = std::ranges::find(_fingers, touch.id, &Touch::id);
    if (finger == _fingers.end()) return;
    *finger = touch;
    const Vec2 travel = touch.location - touch.start;
    _moved = _moved || std::abs(travel.x) + std::abs(travel.y) > kTapSlop;
    if (_fingers.size() > 2 || !isOnPage(_fingers.front())) return;

    const bool isFirst = finger == _fingers.begin();
    // Only the first finger's movement shifts the page in a pinch; the second one's changes the
    // scale alone.
    if (_fingers.size() == 2 && isOnPage(_fingers.back())) {
        pinch(isFirst ? touch.delta() : Vec2{});
    } else if (isFirst && !_hooks.isOnButton(touch.previous)) {
        drag(touch.delta());
    }
}

void PageGestures::lift(const Touch& touch, bool mayTap) {
    // A finger that `resetTouchInfo` has dropped is not found here, so its lifting is no tap.
    const bool wasDown = std::erase_if(_fingers, [&](const Touch& finger) { return finger.id == touch.id; }) > 0;
    if (wasDown && mayTap && !_moved) _hooks.onTap(touch.location);
}

void PageGestures::resetTouchInfo() {
    _fingers.clear();
}

void PageGestures::drag(Vec2 offset) {
    // Below full scale the margin shrinks with the page: at 0.6 it is (300, 480).
    shift(offset, kDragMargin * std::min(_page.scaleX(), 1.F));
}

void PageGestures::pinch(Vec2 offset) {
    shift(offset, kPinchMargin);
    if (_startSpan == 0) return;
    const float scale = _startScale * distance(_fingers.front().location, _fingers.back().location) / _startSpan;
    // A scale out of range is ignored, not clamped. From scale 1 and a span of 200, spreading to
    // 260 gives 1.3, but 280 would give 1.4 and leaves the page as it was.
    if (scale >= kMinScale && scale <= kMaxScale) _page.setScale(scale);
}

void PageGestures::zoom(const engine::Wheel& wheel) {
    // Taken before the scaling, so that the drag afterwards can bring the same spot of the page
    // back under the pointer, as far as the margins let it.
    const Vec2 pointedAt = _page.toLocal(wheel.location);
    _page.setScale(std::clamp(_page.scaleX() * std::pow(kZoomPerNotch, wheel.notches), kMinScale, kMaxScale));
    drag(wheel.location - _page.toWorld(pointedAt));
}

void PageGestures::shift(Vec2 offset, Vec2 margin) {
    const engine::Size screen = engine::director().visibleSize();
    const engine::Size size = _page.boundingBox().size();
    const Vec2 wanted = _page.position() + offset;
    _page.setPosition(keepInView(wanted.x, size.width, screen.width, margin.x),
                      keepInView(wanted.y, size.height, screen.height, margin.y));
}

bool PageGestures::isOnPage(const Touch& touch) const {
    return _page.containsWorldPoint(touch.location);
}

}  // namespace screens
