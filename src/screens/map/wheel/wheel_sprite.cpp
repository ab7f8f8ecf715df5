#include "screens/map/wheel/wheel_sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/meta/bonus_wheel.h"
#include "res/meta.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;
namespace bonusWheel = player::bonusWheel;

constexpr float kPrizeRadius = 172;
constexpr float kPrizeSide = 100;
/// How far a bubble's frame reaches from its middle, a little less than half its side.
constexpr float kBubbleRadius = 45;
/// The gold ring round the hub, which the wheel's picture draws.
constexpr float kHubRadius = 60;
/// A prize's count stands on the prize's centre line, midway between the hub and the bubble. It stays upright while the
/// disc turns, so whichever way its slice points it has to fit there: within a circle that keeps this far from the
/// hub, the bubble and the lines of the slice.
constexpr float kCountMargin = 4;
constexpr float kCountRadius = (kHubRadius + kPrizeRadius - kBubbleRadius) / 2;
constexpr float kCountRoom = kPrizeRadius - kBubbleRadius - kHubRadius - 2 * kCountMargin;
/// The sine of half a segment (22.5°): how far the lines of a slice are from a point on its centre line, for each
/// point out from the middle.
constexpr float kHalfSegmentSine = 0.38268F;
static_assert(kCountRadius * kHalfSegmentSine - kCountRoom / 2 >= kCountMargin);
constexpr float kCountSize = 26;
constexpr float kEndlessSide = 36;
constexpr float kEndlessLift = 11;
constexpr float kEndlessSize = 22;
constexpr float kLightRadius = 254;
constexpr int kLightCount = 24;
constexpr float kPointerRadius = 256;
constexpr float kCornerRadius = 280;
constexpr engine::Vec2 kStandPlace{0, -290};
constexpr float kShadeSide = 466;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kPrizeSeconds = 2;

/// Puts a child that far from the middle, `degrees` clockwise from the top and facing outward.
engine::Node& placeOnCircle(engine::Node& child, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    child.setRotation(degrees);
    return placeAt(child, {radius * std::sin(radians), radius * std::cos(radians)});
}

void setLight(engine::Node& light, float scale, float opacity) {
    light.stopAllActions();
    light.setScale(scale);
    light.setOpacity(opacity);
}

}  // namespace

WheelSprite::WheelSprite() {
    addPicture(*this, kStandPlace, res::SPIN_STAND);
    for (const float corner : {45.F, 135.F, 225.F, 315.F}) {
        placeOnCircle(add<engine::Sprite>(res::SPIN_CORNER), kCornerRadius, corner);
    }
    _disc = &addPicture(*this, {}, res::SPIN_WHEEL);
    addPrizes();
    addPicture(*this, {}, res::SPIN_RIM);
    addLights();
    placeOnCircle(add<engine::Sprite>(res::SPIN_POINTER), kPointerRadius, bonusWheel::kPointerAngle);
    startBlinking();
}

void WheelSprite::addPrizes() {
    float degrees = 0;
    for (const bonusWheel::Prize& prize : bonusWheel::kPrizes) {
        engine::Node& bubble = addRewardBubble(*_disc, {}, prize.reward.name, kPrizeSide);
        placeOnCircle(bubble, kPrizeRadius, degrees);
        _counts.push_back(&addCount(bubble, prize.reward));
        degrees -= bonusWheel::kSegment;
    }
    turn(0);
}

engine::Node& WheelSprite::addCount(engine::Node& bubble, player::Reward prize) {
    const engine::Vec2 towardsHub{0, kCountRadius - kPrizeRadius};
    engine::Node* count = nullptr;
    // What the letters and pictures cover, the letters as high as their size.
    engine::Size ink;
    if (prize.name == player::RewardName::energy) {
        // Energy without limit for a time: the sign of no limit over the hours.
        count = &addGroup(bubble, towardsHub);
        const engine::Node& endless = addPicture(*count, {0, kEndlessLift}, res::UNLIMIT, kEndlessSide);
        const MyLabel& hours =
            addText(*count, {0, -kEndlessLift}, rewardCountText(prize), kOutlined.sized(kEndlessSize));
        ink = {std::max(endless.width(), hours.width()), 2 * kEndlessLift + (endless.height() + kEndlessSize) / 2};
    } else {
        count = &addText(bubble, towardsHub, rewardCountText(prize), kOutlined.sized(kCountSize));
        ink = {count->width(), kCountSize};
    }
    count->setScale(std::min(1.F, kCountRoom / std::hypot(ink.width, ink.height)));
    return *count;
}

void WheelSprite::turn(float degrees) {
    _disc->setRotation(degrees);
    // Each count turns back by what turns its bubble, so that it reads upright wherever the wheel stops.
    for (engine::Node* count : _counts) count->setRotation(-degrees - count->parent()->rotation());
}

void WheelSprite::addLights() {
    for (int light = 0; light < kLightCount; ++light) {
        const float degrees = -360.F * static_cast<float>(light) / kLightCount;
        engine::Node& bulb = placeOnCircle(add<engine::Sprite>(res::SPIN_BULB), kLightRadius, degrees);
        bulb.setRotation(0);
        _lights.push_back(&addPicture(bulb, {}, res::SPIN_BULB_LIT));
    }
}

void WheelSprite::setAllLightOn() {
    stopAllActions();
    for (engine::Node* light : _lights) setLight(*light, 1, engine::kOpaque);
}

void WheelSprite::startBlinking() {
    setHalfLightOn(false);
    run(forever(sequence(after(kBlinkSeconds, [this] { setHalfLightOn(true); }),
                         after(kBlinkSeconds, [this] { setHalfLightOn(false); }))));
}

void WheelSprite::setHalfLightOn(bool odd) {
    bool flashes = odd;
    for (engine::Node* light : _lights) {
        setLight(*light, 0.95F, flashes ? engine::kOpaque : 0);
        if (flashes) light->run(together(scaleTo(kBlinkSeconds, 1.1F), fadeOut(2 * kBlinkSeconds)));
        flashes = !flashes;
    }
}

void WheelSprite::showPrize(player::Reward prize) {
    engine::Node& shade = addPicture(*this, {}, res::SPIN_SHADE, kShadeSide);
    addGlow(shade, {}, 440);
    engine::Node& reward = addReward(shade, {}, prize, 190);
    reward.setScale(0);
    reward.run(actionModel::getBumpAction());
    shade.run(sequence(delay(kPrizeSeconds), removeSelf()));
}

}  // namespace screens
