/*
 * Scrolls a column of rows by moving one content layer, and shades the rows by their distance from
 * the middle. The layer's y is the offset: row r rests in the middle at r * kRowPitch, so valid
 * offsets run from 0 at the last item down to a negative value at the first. A drag moves the
 * layer and gathers speed; the release predicts where a glide would end and passes the nearest row
 * to locate. From there update carries the motion tick by tick, through glide while there is
 * speed, then settle, then springBack, which ends it.
 */
#include "ui/lists/scroll_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/events/events.h"

namespace ui {
namespace {

constexpr float kFriction = 0.95F;
constexpr float kMinSpeed = 1;
/// As a share of the layer's height.
constexpr float kOverscroll = 0.2F;
constexpr float kDragThreshold = 3;
constexpr float kSpringSeconds = 0.15F;
/// What an item loses one row away from the middle.
constexpr float kScaleLoss = 0.2F;
constexpr float kBrightnessLoss = 0.5F;

int rowAt(float offset) {
    // Offsets are negative above row 0, so this takes the floor instead of truncating: -170 gives
    // -1.42 + 0.5 = -0.92 and thus row -1, where a bare cast would give 0.
    return static_cast<int>(std::floor(offset / ScrollLayer::kRowPitch + 0.5F));
}

float offsetOf(int row) {
    return ScrollLayer::kRowPitch * static_cast<float>(row);
}

/// How far a glide that starts at this speed goes.
float getDestResult(float speed) {
    float distance = 0;
    // Must follow the same steps as glide(), or the predicted row will be wrong. A speed of 10
    // goes about 171 points.
    while (std::abs(speed) >= kMinSpeed) {
        speed *= kFriction;
        distance += speed;
    }
    return distance;
}

}  // namespace

ScrollLayer::ScrollLayer(std::vector<std::unique_ptr<engine::Node>> items) : _contentLayer(add()) {
    // Three items get the rows -2, -1 and 0, from the top down, so the last one is in the middle
    // at offset 0.
    int row = 1 - static_cast<int>(items.size());
    for (auto& item : items) {
        item->setAnchor(engine::anchor::kCenter);
        item->setPosition(width() / 2, height() / 2 - offsetOf(row++));
        item->setCascadeColor(true);
        _contentLayer.addChild(std::move(item));
    }
    shadeItems();
    scheduleUpdate();

    const auto grab = [this](const engine::Touch&) {
        _hasMoved = false;
        return engine::Claim::share;
    };
    const auto drop = [this](const engine::Touch&) {
        release();
        checkDest();
    };
    const auto turn = [this](const engine::Wheel& wheel) {
        // Counts from the row already being approached, if there is one, so that quick turns of
        // the wheel add up.
        const int from = rowAt(_destination.value_or(offset()));
        locate(std::clamp(from + (wheel.notches > 0 ? -1 : 1), topRow(), 0), false);
        return true;
    };
    keep(engine::events().onTouch(*this, {.began = grab,
                                          .moved = [this](const engine::Touch& touch) { drag(touch); },
                                          .ended = drop,
                                          .cancelled = [this](const engine::Touch&) { release(); },
                                          .wheel = turn}));
}

int ScrollLayer::getCurrentGrid() const {
    return rowAt(offset());
}

int ScrollLayer::topRow() const {
    return 1 - static_cast<int>(_contentLayer.childCount());
}

void ScrollLayer::locate(int row, bool immediate) {
    _contentLayer.stopAllActions();
    _isScrolling = !immediate;
    if (immediate) {
        _contentLayer.setPositionY(offsetOf(row));
        shadeItems();
        return;
    }
    _destination = offsetOf(row);
    const float distance = *_destination - offset();
    // A glide covers 19 times the difference between its first and last speed, 19 being kFriction
    // / (1 - kFriction), and the last speed is just under kMinSpeed. For 120 points this gives 120
    // / 19 + 1 = 7.32. The glide ends less than a point too far, which settle() makes up. Changing
    // the friction in one place only would break this sum.
    _speed = distance * (1 - kFriction) / kFriction + (distance > 0 ? kMinSpeed : -kMinSpeed);
}

void ScrollLayer::drag(const engine::Touch& touch) {
    // Measured from the start of the touch, so a trembling finger is no drag; once passed, the
    // threshold stays passed until the next touch.
    _hasMoved = _hasMoved || std::abs(touch.location.y - touch.start.y) > kDragThreshold;
    if (!_hasMoved) return;
    // Keeps update() from gliding while the finger holds the layer.
    _isMoving = true;
    _destination.reset();
    // Averages the old speed with the newest movement, so recent movements count most: from rest,
    // two moves of 8 give 4 and then 6.
    _speed = (_speed + touch.delta().y) / 2;
    _contentLayer.stopAllActions();
    _contentLayer.setPositionY(offset() + touch.delta().y);
}

void ScrollLayer::release() {
    _isScrolling = true;
    _isMoving = false;
}

void ScrollLayer::checkDest() {
    const int row = rowAt(offset() + getDestResult(_speed));
    // A drag flung beyond the list gets no destination: the glide runs out or hits the overscroll
    // limit, and springBack() returns it to the nearest end.
    if (row >= topRow() && row <= 0) locate(row, false);
}

void ScrollLayer::update(float) {
    if (_isScrolling && !_isMoving) std::abs(_speed) < kMinSpeed ? settle() : glide();
    shadeItems();
}

void ScrollLayer::shadeItems() {
    for (engine::Node* item : _contentLayer.children()) {
        // 0 in the middle and 1 from a full row away. At 60 points it is 0.5, which gives scale
        // 0.9 and three quarters of the brightness.
        const float away = std::min(std::abs(item->position().y + offset() - height() / 2) / kRowPitch, 1.F);
        item->setScale(1 - kScaleLoss * away);
        item->setColor(engine::Color::grey(static_cast<std::uint8_t>((1 - kBrightnessLoss * away) * engine::kOpaque)));
    }
}

void ScrollLayer::glide() {
    _speed *= kFriction;
    const float overscroll = kOverscroll * height();
    const float wanted = offset() + _speed;
    const float allowed = std::clamp(wanted, offsetOf(topRow()) - overscroll, overscroll);
    _contentLayer.setPositionY(allowed);
    // Within the range clamp returns the value unchanged, so comparing the floats exactly is
    // enough to tell that a limit was hit.
    if (allowed != wanted) springBack();
}

void ScrollLayer::settle() {
    if (!_destination) return springBack();
    const float rest = *_destination - offset();
    _contentLayer.setPositionY(offset() + std::clamp(rest, -kMinSpeed, kMinSpeed));
    // Once the destination is reached it is dropped, so the next tick goes to springBack(), which
    // stops the scrolling.
    if (std::abs(rest) <= kMinSpeed) _destination.reset();
}

void ScrollLayer::springBack() {
    _isScrolling = false;
    _speed = 0;
    _destination.reset();
    _contentLayer.run(engine::act::moveTo(kSpringSeconds, {0, std::clamp(offset(), offsetOf(topRow()), 0.F)}));
}

}  // namespace ui
