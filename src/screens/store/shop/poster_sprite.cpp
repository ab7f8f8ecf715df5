/*
 * Shows one poster at a time in a scroll bar and keeps `_cur`, the scroll position and the red dot
 * in step. Both the timer in `update` and a swipe in `release` go through `changePoster`, the one
 * place that moves all three. A touch is judged when it ends: a tap runs the current poster's
 * action, a long enough drag changes the poster.
 */
#include "screens/store/shop/poster_sprite.h"

#include <cmath>

#include "engine/events/events.h"
#include "engine/scene/sprite.h"
#include "res/store.h"
#include "res/ui.h"
#include "ui/kit/placing.h"
#include "ui/lists/scroll_bar.h"

namespace screens {
namespace {

using namespace ui;

constexpr float kDotPitch = 15;
constexpr engine::Size kOneDotBar{38, 20};
/// A touch that has gone further sideways is no tap, and one that ends further away is a swipe.
constexpr float kTapReach = 5;
constexpr float kSwipeLength = 20;

}  // namespace

PosterSprite::PosterSprite(std::vector<ShopPoster> posters)
    : _scroll(add<ScrollBar>(ScrollBar::Type::LR, kSize, kSize)) {
    setAnchor(engine::anchor::kCenter);
    setContentSize(kSize);
    // Touches are handled by this node itself, so the scroll bar must not follow them as well.
    placeAt(_scroll, {}).setTouchEnabled(false);
    for (ShopPoster& poster : posters) {
        _scroll.addItemSprite(std::move(poster.picture));
        _actions.push_back(std::move(poster.action));
    }
    listenToTouches();
    // A single poster has no dots and no timer. `_redDot` then stays null, which is harmless
    // because `changePoster` returns before using it.
    if (getPosterCount() == 1) return;
    addDots();
    scheduleUpdate();
}

engine::Vec2 PosterSprite::dotPlace(int index) const {
    // Centres the dots: three of them lie at x = -15, 0 and 15.
    return {static_cast<float>(2 * index + 1 - getPosterCount()) * kDotPitch / 2, -kSize.height / 2};
}

void PosterSprite::addDots() {
    const float span = static_cast<float>(getPosterCount() - 1) * kDotPitch;
    addPill(*this, {0, -kSize.height / 2}, res::PLATE, {kOneDotBar.width + span, kOneDotBar.height});
    for (int index = 0; index < getPosterCount(); ++index) addPicture(*this, dotPlace(index), res::WHITEDOT);
    _redDot = &addPicture(*this, dotPlace(_cur), res::REDDOT);
}

void PosterSprite::listenToTouches() {
    const auto begin = [this](const engine::Touch& touch) {
        _hasTouchMoved = false;
        return containsWorldPoint(touch.location) ? engine::Claim::share : engine::Claim::ignore;
    };
    const auto move = [this](const engine::Touch& touch) {
        // Stays set until the next touch begins, so a finger that strays and comes back does not
        // count as a tap.
        if (std::abs(touch.location.x - touch.start.x) > kTapReach) _hasTouchMoved = true;
    };
    keep(engine::events().onTouch(*this, {begin, move, [this](const engine::Touch& touch) { release(touch); }}));
}

void PosterSprite::release(const engine::Touch& touch) {
    const float dragged = touch.location.x - touch.start.x;
    if (_hasTouchMoved) {
        // A drag between the two limits, such as 12, does nothing. Dragging to the right goes
        // towards the first poster.
        if (std::abs(dragged) > kSwipeLength) changePoster(dragged > 0);
    } else if (const Callback& action = _actions[_cur]; action && containsWorldPoint(touch.location)) {
        action();
    }
}

void PosterSprite::update(float seconds) {
    _secondsToChange -= seconds;
    if (_secondsToChange >= 0) return;
    // The direction turns only at the ends, so three posters run 0, 1, 2, 1, 0.
    if (_cur == 0 || _cur == getPosterCount() - 1) _isGoingBack = _cur > 0;
    changePoster(_isGoingBack);
}

void PosterSprite::changePoster(bool towardsFirst) {
    const int next = _cur + (towardsFirst ? -1 : 1);
    if (next < 0 || next >= getPosterCount()) return;
    _cur = next;
    // A swipe restarts the wait too, so the new poster gets its full three seconds.
    _secondsToChange = kSecondsPerPoster;
    towardsFirst ? _scroll.moveToNext() : _scroll.moveToLast();
    placeAt(*_redDot, dotPlace(_cur));
}

}  // namespace screens
