#pragma once

#include <array>
#include <cstddef>

#include "player/store/reward.h"

namespace core {
class Random;
}
namespace player {
class ToolModel;
}

/// The wheel that a rewarded video turns. Angles are degrees clockwise, and prizes are counted from 0.
namespace player::bonusWheel {

struct Prize {
    Reward reward;
    double weight;
};

/// Anticlockwise round the wheel, from its top.
inline constexpr std::array<Prize, 8> kPrizes{{
    {{RewardName::diamond, 1}, 0.25},
    {{RewardName::forceremove, 1}, 0.01},
    {{RewardName::diamond, 5}, 0.02},
    {{RewardName::energy, 3}, 0.05},
    {{RewardName::diamond, 2}, 0.6},
    {{RewardName::coin2, 500}, 0.03},
    {{RewardName::diamond, 10}, 0.01},
    {{RewardName::energy5, 1}, 0.03},
}};

inline constexpr float kSegment = 45;
/// The pointer picks the prize whose middle lies from here, for one segment, clockwise from the top.
inline constexpr float kSegmentOffset = 12;
inline constexpr float kPointerAngle = kSegmentOffset + kSegment / 2;
inline constexpr float kSpinSeconds = 5;

/// The prize for a draw from 0 up to 1. The last one takes what rounding leaves over.
std::size_t getCurrentGift(double draw);
/// The prize under the pointer.
std::size_t getCurrentGiftId(float rotation);
/// Whether the bag has room for every prize, which a spin needs before it is taken; the player is told when not.
bool admitsEveryPrize(const ToolModel& goods);
/// Draws a prize, and answers how far the wheel has to turn from `rotation` to stop on it.
float getDeltaAngle(float rotation, core::Random& random);
/// How much of `deltaAngle` is turned after that time: the wheel speeds up, cruises and slows down.
float getAngle(float deltaAngle, float seconds);

}  // namespace player::bonusWheel
