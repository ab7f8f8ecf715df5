#pragma once

#include <cstdint>

#include "core/clock.h"

/// Every wait that changes the board, in seconds. The view fits its animations to these.
namespace board::timing {

using core::kTicksPerSecond;
/// The length of one GameModel::updateFrame.
inline constexpr double kTick = core::kTickSeconds;
/// Clearing, the settle test and the hint run only when more than this has passed: on every second tick. They count
/// one tick each time, so the waits marked "gated" last twice their number.
inline constexpr double kGate = 0.02;

/// The ticks after which a wait of `seconds` ends; at least one.
constexpr std::int64_t ticksOf(double seconds) {
    constexpr double kAlmostOne = 1 - 1e-6;
    const auto ticks = static_cast<std::int64_t>(seconds * kTicksPerSecond + kAlmostOne);
    return ticks < 1 ? 1 : ticks;
}

// Swaps and hints.
inline constexpr double kSwapMove = 0.1;
inline constexpr double kSwap = 0.16;
inline constexpr double kSwapBack = 0.11;
inline constexpr double kBlockedSwap = 0.23;
inline constexpr double kFirstHint = 4;  ///< Gated.
inline constexpr double kHintRetry = 8;  ///< Gated.
inline constexpr double kReArrangePause = 0.6;
inline constexpr double kReArrangeMove = 0.5;
inline constexpr double kReArrange = 1.6;

// Pieces. A cleared piece keeps its cell until it has vanished.
inline constexpr double kVanish = 0.25;
inline constexpr double kSlowVanish = 0.45;  ///< Fish, ice and rats.
inline constexpr double kHatOff = 0.5;
inline constexpr double kCloudChange = 0.3;
inline constexpr double kRatHit = 0.3;
inline constexpr double kHamsterHit = 0.5;     ///< For each hit, one after another.
inline constexpr double kNewPieceGrace = 0.1;  ///< Gated.
inline constexpr double kHatGrace = 1;         ///< Gated.
inline constexpr double kCloudGrace = 2;       ///< Gated.
inline constexpr double kRunStagger = 0.1;
inline constexpr double kComboSoundGap = 0.1;
inline constexpr double kComplimentWord = 0.7;

// Specials. The moments of one effect count from its start.
inline constexpr double kFirstDetonation = 0.2;
inline constexpr double kNextDetonation = 0.1;
inline constexpr double kFirstLink = 0.1;
inline constexpr double kNextLink = 0.02;
inline constexpr double kLinkGrown = 0.5;
inline constexpr double kLinkComplete = 0.6;
inline constexpr double kCrossAndLineStrike = 0.3;
inline constexpr double kCrossAndLine = 0.6;
inline constexpr double kCrossAndCrossRings[] = {0.06, 0.16, 0.30, 0.48, 0.70};
inline constexpr double kDoubleBombMeet = 0.2;
inline constexpr double kDoubleBombEffectStart = 0.23;
inline constexpr double kDoubleBombEffect = 1.0;  ///< From kDoubleBombEffectStart to the first sweep.
inline constexpr double kSweepStep = 0.04;

// Obstacles.
inline constexpr double kRatTakeOff = 0.2;
inline constexpr double kRatJump = 0.6;
inline constexpr double kRatLanding = 0.2;
inline constexpr double kMud = 0.7;
inline constexpr double kWebSpread = 0.5;
inline constexpr double kSwampHalfSink = 0.55;
inline constexpr double kSwampSwallow = 0.5;
inline constexpr double kDeerMove = 0.6;
inline constexpr double kDeerStep = 0.7;
inline constexpr double kHamsterHide = 0.4;
inline constexpr double kHamsterShow = 0.4;
inline constexpr double kBeltMove = 1.0;
inline constexpr double kBeltStep = 1.02;
inline constexpr double kOctopusFlight = 1.5;
inline constexpr double kCatThrow = 1.5;

// Boosters.
inline constexpr double kShovelHit = 0.4;
inline constexpr double kShovel = 0.7;
inline constexpr double kInitTool = 1.5;

// Flights. The delay that comes with a flight's event is added.
inline constexpr double kBonusFlight = 0.4;
inline constexpr double kTargetFlight = 0.9;
inline constexpr double kHamsterTargetWait = 1.05;
inline constexpr double kGaugeFlight = 1.05;
inline constexpr double kBalloonFlight = 1.1;
inline constexpr double kFlameStagger = 0.1;
inline constexpr double kFlameFlight = 0.8;

// The end of a level.
inline constexpr double kEndBuyPause = 0.2;
inline constexpr double kRushBanner = 1.5;
inline constexpr double kRushRearm = 0.5;
inline constexpr double kFirstRushStep = 0.3;
inline constexpr double kNextRushStep = 0.2;
inline constexpr double kRushEnd = 0.7;
inline constexpr double kFinalPause = 0.5;
inline constexpr double kEndScreenPause = 0.3;

// Christmas.
inline constexpr double kDeerWord = 1.8;
inline constexpr double kDeerRunOff = 2.0;

// The fish adventure.
inline constexpr double kDropGap = 0.1;
inline constexpr double kDropFlight = 1.25;
inline constexpr double kBottleFill = 2;  ///< From empty to full.
inline constexpr double kBottleDrain = 1;
inline constexpr double kWaterSpecials = 1;
inline constexpr double kWaterRipple = 0.1;
inline constexpr double kWaterPower = 4;
inline constexpr double kBonusWaterAlone = 0.4;
inline constexpr double kBonusWaterMoves = 0.5;
inline constexpr double kBonusWaterIce = 1;
inline constexpr double kFishBonus = 0.5;
inline constexpr double kPoolRemoval = 1;
inline constexpr double kPageChange = 0.4;
inline constexpr double kFishPayStagger = 0.1;

/// How long gravity waits after each kind of event.
namespace fill {
inline constexpr double kAtOnce = 0.1;
inline constexpr double kAfterMatch = 0.3;
inline constexpr double kAfterColourBomb = 0.05;
inline constexpr double kAfterLineAndLine = 0.4;
inline constexpr double kAfterCrossAndCross = 1.32;
inline constexpr double kAfterDoubleBomb = 1;
inline constexpr double kAfterBooster = 0.15;
inline constexpr double kAfterObstacle = 0.22;
inline constexpr double kAfterObstacleMatch = 0.32;
inline constexpr double kAfterOctopus = 2.5;
inline constexpr double kAfterClearAll = 0.5;
inline constexpr double kAfterBonusWater = 0.5;
inline constexpr double kAfterBonusWaterWithIce = 1.4;
inline constexpr double kForBonusMoves = 1.5;
inline constexpr double kAfterPool = 0.7;
}  // namespace fill

}  // namespace board::timing
