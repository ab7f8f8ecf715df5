/*
 * Builds the actions for pieces, words and flying prizes out of a few shared parts. Most flights
 * to a target are a hop, a pause and a flight, then removal. Where the board waits for a moment
 * from board::timing, the fixed parts are subtracted from it and the rest becomes a delay or the
 * length of the flight. Times are in seconds, and some short steps are counted in flash frames.
 */
#include "boardview/motion/recipes.h"

#include "board/timing.h"
#include "core/constants.h"
#include "ui/motion/action_model.h"

namespace boardview::actionModel {
namespace {

using namespace engine::act;
namespace timing = board::timing;
using ui::actionModel::getScaleSteps;

constexpr float kFrame = core::flashFrameInterval;
constexpr float kHopTime = 0.3F;
constexpr float kHopHeight = 20;
// Hop and flight together fill kTargetFlight, so a longer hop shortens the flight.
constexpr float kFlightTime = timing::kTargetFlight - kHopTime;

Action hopBy(Vec2 hop, float scale) {
    return together(jumpBy(kHopTime, hop, kHopHeight), scaleTo(kHopTime, scale));
}

Action swellOnTheWay() {
    // The two parts add up to kFlightTime, so the node is back at scale 1 as it arrives: a flight
    // of 0.6 would grow for 0.2 and shrink for 0.4.
    return sequence(scaleTo(kFlightTime / 3, 1.3F), scaleTo(kFlightTime * 2 / 3, 1));
}

Action flyTo(Vec2 destination) {
    return together(easeIn(moveTo(kFlightTime, destination), 1.5F), swellOnTheWay());
}

/// What a flight of `total` seconds has left to wait between its hop and its way.
Action pauseWithin(double total) {
    // This equals total minus kTargetFlight, so total must not be shorter than that.
    return delay(static_cast<float>(total) - kHopTime - kFlightTime);
}

Action fadeAway(float seconds, float scale) {
    return sequence(together(fadeOut(seconds), scaleTo(seconds, scale)), removeSelf());
}

}  // namespace

Action getScaleActionForChangeBall() {
    // Both moves go to fixed positions, so the node must rest at its parent's origin; it ends
    // there at scale 1.
    return sequence(together(scaleTo(3 * kFrame, 1.2F, 1.39F), moveTo(3 * kFrame, {0, 20})),
                    together(scaleTo(2 * kFrame, 1), moveTo(2 * kFrame, {})));
}

Action getLandingAction() {
    // Squashes, stretches and settles in 0.2 seconds, also around the parent's origin.
    return sequence(together(scaleTo(0.05F, 1.1F, 0.87F), moveTo(0.05F, {0, -4})),
                    together(easeOut(scaleTo(0.08F, 0.97F, 1.04F)), easeOut(moveTo(0.08F, {0, 4}))),
                    together(scaleTo(0.07F, 1), easeIn(moveTo(0.07F, {}))));
}

Action getBounceBack(Vec2 offset) {
    // Both moves are relative, so the piece ends where it began, after twice kSwapMove.
    return sequence(moveBy(timing::kSwapMove, offset), moveBy(timing::kSwapMove, -offset));
}

Action getBalloonMoveTo(Vec2 destination) {
    return sequence(easeIn(moveTo(10, destination), 1.2F), removeSelf());
}

Action getSwingAction(float seconds, float distance) {
    // The steps cancel out, so the loop does not drift: a distance of 40 moves by -20, 40 and -20.
    // One round lasts four times seconds.
    return forever(sequence(moveBy(seconds, {-distance / 2, 0}), moveBy(2 * seconds, {distance, 0}),
                            moveBy(seconds, {-distance / 2, 0})));
}

Action getCatJump(Vec2 from, Vec2 to, std::function<void()> onStart) {
    constexpr float kGrow = 0.2F;
    constexpr float kJump = 0.6F;
    // The arc rises one cell, plus the climb if the target is higher: 100 up adds 100, while a
    // lower target adds nothing.
    const float height = board::kCellSize + std::max(0.F, to.y - from.y);
    // Wait, growth and jump add up to kCatThrow, so the cat lands at that moment and fades after
    // it. onStart is called just as the jump begins.
    return sequence(delay(timing::kCatThrow - kGrow - kJump), scaleTo(kGrow, 0.95F), call(std::move(onStart)),
                    easeIn(jumpTo(kJump, to, height), 1.1F), fadeAway(0.05F, 1.05F));
}

Action getScoreLabelFly(float scale) {
    // Takes 22 frames in all and rises by 50, the last 10 while fading.
    return sequence(easeBackOut(scaleTo(5 * kFrame, scale)), moveBy(12 * kFrame, {0, 40}),
                    together(fadeOut(5 * kFrame), moveBy(5 * kFrame, {0, 10})), removeSelf());
}

Action getMatchWordAction() {
    constexpr float kGrow = 0.2F;
    // The fade begins at kComplimentWord, so the word stays in sight a little beyond it.
    return sequence(easeBackOut(scaleTo(kGrow, 1)), delay(timing::kComplimentWord - kGrow), fadeAway(0.3F, 1.5F));
}

Action getReArrangeWordsAction() {
    return sequence(getScaleSteps({{0.2F, 1.4F}, {0.15F, 0.9F}, {0.15F, 1.2F}, {0.1F, 1}}), moveBy(0.6F, {0, 10}),
                    fadeAway(0.4F, 1.5F));
}

Action getDeerWordAction() {
    return sequence(getScaleSteps({{0.3F, 1.3F}, {0.2F, 0.9F}, {0.2F, 1.1F}, {0.1F, 1}}), delay(1), scaleTo(0.2F, 0),
                    removeSelf());
}

Action getSimpleFadeAndScale() {
    return fadeAway(1, 2);
}

Action flyToTarget(Vec2 hop, float wait, Vec2 destination) {
    // Arrives at kTargetFlight plus wait, counted from the start of the hop.
    return sequence(hopBy(hop, 0.9F), delay(wait), flyTo(destination), removeSelf());
}

Action dropToTarget(float wait, Vec2 destination) {
    // The fall takes as long as a hop, so with the same wait it arrives together with flyToTarget.
    return sequence(moveBy(kHopTime, {0, -80}), delay(wait), flyTo(destination), removeSelf());
}

Action getEasterEggFlyAction(Vec2 hop, Vec2 destination) {
    return sequence(hopBy(hop, 0.9F), pauseWithin(timing::kGaugeFlight), flyTo(destination), removeSelf());
}

Action getRagingOxFlyAction(Vec2 hop, float wait, Vec2 destination) {
    // The wait counts towards the total, so arrival is at kGaugeFlight plus wait. The piece
    // shrinks to half on its way instead of swelling.
    return sequence(hopBy(hop, 1.1F), pauseWithin(timing::kGaugeFlight + wait),
                    together(easeIn(moveTo(kFlightTime, destination), 1.5F), scaleTo(kFlightTime, 0.5F)), removeSelf());
}

Action getBalloonAdd5Action(Vec2 hop, Vec2 destination) {
    return sequence(hopBy(hop, 0.9F), pauseWithin(timing::kBalloonFlight), flyTo(destination), fadeAway(0.5F, 2));
}

Action dropMoveToFishBottleAnimation(Vec2 destination) {
    constexpr float kGrow = 0.2F;
    constexpr float kLift = 0.3F;
    // Growth, lift and flight fill kDropFlight; the final fade comes on top of it.
    return sequence(scaleTo(kGrow, 2), moveBy(kLift, {5, 15}),
                    easeIn(moveTo(timing::kDropFlight - kGrow - kLift, destination), 1.5F), fadeAway(0.3F, 6));
}

Action getToolFlyBy(Vec2 destination) {
    constexpr float kGrow = 0.3F;
    constexpr float kWay = 0.5F;
    // The pause takes what growth and way leave of kInitTool, so the booster arrives exactly then.
    return sequence(easeBackOut(scaleTo(kGrow, 1.4F)), delay(timing::kInitTool - kGrow - kWay),
                    together(moveTo(kWay, destination), scaleTo(kWay, 2), fadeTo(kWay, 125)), removeSelf());
}

Action getBonusEaseMoveTo(Vec2 destination) {
    return easeIn(moveTo(timing::kBonusFlight, destination));
}

Action getSimpleBezierAction(Vec2 from, Vec2 to, bool arches) {
    const Vec2 middle = (from + to) / 2;
    // An arch bends upwards by half the distance: from (0, 0) to (200, 0) the control point is
    // (100, 100). It serves as both control points of the curve.
    const Vec2 control =
        arches ? middle + Vec2{0, engine::distance(from, to) / 2} : Vec2{(from.x - to.x) / 2, middle.y};
    return easeOut(bezierTo(timing::kFlameFlight, control, control, to), 1.2F);
}

}  // namespace boardview::actionModel
