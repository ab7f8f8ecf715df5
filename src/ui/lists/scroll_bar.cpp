/*
 * Shows a row or column of equal items through a clipped window and scrolls it by touch or wheel.
 * Items get their places once, on the content layer, and scrolling moves that layer alone. One set
 * of formulas serves both directions: step() is the unit vector from one item to the next, and
 * sizes and movements are projected on to it. A drag may pull the layer a little past its ends
 * through scrollBy, and the release slides it back through backToNormal.
 */
#include "ui/lists/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/events/events.h"
#include "engine/scene/nine_slice.h"

namespace ui {
namespace {

using engine::Vec2;

constexpr float kOverscroll = 20;
constexpr float kSlideSeconds = 0.2F;
constexpr float kWheelStep = 60;

/// The part of a movement or of a size that lies along a step.
float along(Vec2 vector, Vec2 step) {
    return vector.x * step.x + vector.y * step.y;
}

float lengthAlong(engine::Size size, Vec2 step) {
    // The downward step is {0, -1}, which would make a height negative without the absolute value.
    return std::abs(along({size.width, size.height}, step));
}

}  // namespace

ScrollBar::ScrollBar(Type type, engine::Size viewSize, engine::Size itemSize)
    : RectClip(viewSize), _type(type), _itemSize(itemSize), _contentLayer(add()) {
    setAnchor(engine::anchor::kCenter);
    const auto takes = [this](Vec2 point) { return _touchEnabled && containsWorldPoint(point); };
    const auto claim = [takes](const engine::Touch& touch) {
        return takes(touch.location) ? engine::Claim::share : engine::Claim::ignore;
    };
    // A finger that moves along the step pushes the items back towards the start, which lowers the
    // offset; hence the minus.
    const auto drag = [this](const engine::Touch& touch) { scrollBy(-along(touch.delta(), step()), kOverscroll); };
    const auto release = [this](const engine::Touch&) { backToNormal(); };
    const auto turn = [this, takes](const engine::Wheel& wheel) {
        // The wheel gets no overscroll, since no release follows it to bring the items back.
        if (takes(wheel.location)) scrollBy(-wheel.notches * kWheelStep, 0);
        return takes(wheel.location);
    };
    keep(engine::events().onTouch(*this, {claim, drag, release, release, turn}));
}

engine::Node& ScrollBar::addItemSprite(std::unique_ptr<engine::Node> item) {
    const float pitch = lengthAlong(_itemSize, step());
    // Half a pitch leads to the item's centre. With items 100 wide in a view of 300, the first
    // lies at 50 - 150 = -100 from the middle, so at x = 50.
    const float fromMiddle = (static_cast<float>(_itemCount++) + 0.5F) * pitch - lengthAlong(contentSize(), step()) / 2;
    const Vec2 place = contentSize().center() + step() * fromMiddle;
    item->setAnchor(engine::anchor::kCenter);
    item->setPosition(place);
    return _contentLayer.addChild(std::move(item));
}

engine::Node& ScrollBar::addItem() {
    auto item = std::make_unique<engine::Node>();
    item->setContentSize(_itemSize);
    return addItemSprite(std::move(item));
}

void ScrollBar::emptyBar() {
    _contentLayer.removeAllChildren();
    // A slide still under way would go on moving the layer after its position is reset.
    _contentLayer.stopAllActions();
    _contentLayer.setPosition({});
    _itemCount = 0;
}

void ScrollBar::moveToLast() {
    _contentLayer.run(engine::act::moveBy(kSlideSeconds, {-_itemSize.width, 0}));
}

void ScrollBar::moveToNext() {
    _contentLayer.run(engine::act::moveBy(kSlideSeconds, {_itemSize.width, 0}));
}

Vec2 ScrollBar::step() const {
    return _type == Type::LR ? Vec2{1, 0} : Vec2{0, -1};
}

float ScrollBar::offset() const {
    return -along(_contentLayer.position(), step());
}

float ScrollBar::maxOffset() const {
    // Five items of 100 in a view of 300 give 200. The result is negative when the items don't
    // fill the view; scrollBy and backToNormal then do nothing, which also keeps the bounds of
    // their clamps in order.
    return static_cast<float>(_itemCount) * lengthAlong(_itemSize, step()) - lengthAlong(contentSize(), step());
}

Vec2 ScrollBar::positionFor(float offset) const {
    return step() * -offset;
}

void ScrollBar::scrollBy(float distance, float overscroll) {
    if (maxOffset() < 0) return;
    // Ends any slide that is running, so that it can't compete with the finger for the position.
    _contentLayer.stopAllActions();
    _contentLayer.setPosition(positionFor(std::clamp(offset() + distance, -overscroll, maxOffset() + overscroll)));
}

void ScrollBar::backToNormal() {
    if (maxOffset() < 0) return;
    _contentLayer.run(engine::act::moveTo(kSlideSeconds, positionFor(std::clamp(offset(), 0.F, maxOffset()))));
}

}  // namespace ui
