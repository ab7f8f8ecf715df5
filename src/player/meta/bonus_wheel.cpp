/*
 * Draws a prize by weight and turns the choice into a timed motion. getDeltaAngle sizes the turn
 * to end inside the drawn segment, and getAngle spreads it over the spin. getCurrentGiftId reads a
 * rotation back with the same offset and segment size, so both must change together.
 */
#include "player/meta/bonus_wheel.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "player/store/tool_model.h"

namespace player::bonusWheel {
namespace {

constexpr float kFullTurn = 360;
constexpr float kWholeTurns = 8;
constexpr float kSpeedUpSeconds = 1;
constexpr float kCruiseSeconds = 1;
constexpr float kSlowDownSeconds = kSpinSeconds - kSpeedUpSeconds - kCruiseSeconds;

float withinTurn(float degrees) {
    return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

}  // namespace

std::size_t getCurrentGift(double draw) {
    std::size_t prize = 0;
    while (prize + 1 < kPrizes.size() && kPrizes[prize].weight < draw) draw -= kPrizes[prize++].weight;
    return prize;
}

bool admitsEveryPrize(const ToolModel& goods) {
    for (const Prize& prize : kPrizes) {
        const Rewards alone{prize.reward};
        if (!goods.fits(alone)) return goods.admits(alone);
    }
    return true;
}

std::size_t getCurrentGiftId(float rotation) {
    // A tiny negative angle can round to a full 360, giving index 8, which the remainder brings
    // back to 0.
    return static_cast<std::size_t>(withinTurn(rotation - kSegmentOffset) / kSegment) % kPrizes.size();
}

float getDeltaAngle(float rotation, core::Random& random) {
    const float segmentStart = static_cast<float>(getCurrentGift(random.unit())) * kSegment + kSegmentOffset;
    // At least a degree from either end, so that the pointer is never in doubt.
    const auto intoSegment = static_cast<float>(random.between(1, static_cast<int>(kSegment) - 1));
    return kWholeTurns * kFullTurn + segmentStart + intoSegment - withinTurn(rotation);
}

float getAngle(float deltaAngle, float seconds) {
    // The area under the speed curve must equal deltaAngle: the three phases cover a sixth, a
    // third and a half of it.
    const float topSpeed = 2 * deltaAngle / (kSpinSeconds + kCruiseSeconds);
    if (seconds < kSpeedUpSeconds) return topSpeed * seconds * seconds / (2 * kSpeedUpSeconds);
    if (seconds < kSpeedUpSeconds + kCruiseSeconds) return topSpeed * (seconds - kSpeedUpSeconds / 2);
    const float left = std::max(kSpinSeconds - seconds, 0.F);
    return deltaAngle - topSpeed * left * left / (2 * kSlowDownSeconds);
}

}  // namespace player::bonusWheel
