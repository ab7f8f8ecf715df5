#include "engine/actions/ease.h"

#include <cmath>
#include <numbers>

namespace engine::curve {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// The pull that makes a back curve overshoot by a tenth.
constexpr float kBackPull = 1.70158F;

float pulledBack(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

/// `in` over the first half, and its mirror image over the second.
template <class Curve>
float inThenOut(float t, Curve in) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float powerIn(float t, float rate) {
    return std::pow(t, rate);
}

float powerOut(float t, float rate) {
    return 1 - powerIn(1 - t, rate);
}

float powerInOut(float t, float rate) {
    return inThenOut(t, [rate](float half) { return powerIn(half, rate); });
}

float sineInOut(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

float backIn(float t) {
    return pulledBack(t, kBackPull);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float backInOut(float t) {
    constexpr float kPullAtHalfSize = kBackPull * 1.525F;
    return inThenOut(t, [](float half) { return pulledBack(half, kPullAtHalfSize); });
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3F;
    constexpr float kHalvings = 10;
    return t >= 1 ? 1 : 1 - std::exp2(-kHalvings * t) * std::cos(2 * kPi * t / kPeriod);
}

float bounceOut(float t) {
    // A fall of one unit of time, then three bounces, each half as long as the one before.
    constexpr float kTotalTime = 2.75F;
    constexpr float kShortestRise = 0.125F;
    float time = t * kTotalTime;
    if (time < 1) return time * time;
    time -= 1;
    float rise = 0.5F;
    for (; rise > kShortestRise && time > 2 * rise; rise /= 2) time -= 2 * rise;
    return 1 - time * (2 * rise - time);
}

}  // namespace engine::curve
