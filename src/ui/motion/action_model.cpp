/*
 * Composes the interface's animations out of the engine's basic actions; nothing moves until the
 * caller runs the result on a node. Pulses are tables of steps for getScaleSteps, and short swings
 * are lists of turns for wobble, both multiplied by a factor. Scales are absolute, so a node that
 * rests at a scale other than 1 needs a function that takes its scale. Turns are relative, so
 * their sum decides where a node ends up. A `done` callback is a step of a sequence and waits for
 * the steps before it.
 */
#include "ui/motion/action_model.h"

#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace ui::actionModel {
namespace {

using namespace engine::act;
using engine::Action;
using engine::Vec2;

/// How far a screen that slides in runs past its place.
constexpr float kSlideOvershoot = 50;

/// Turns by each of these times `factor`, in 0.1 s each.
Action wobble(std::initializer_list<float> turns, float factor = 1) {
    std::vector<Action> steps;
    for (const float turn : turns) steps.push_back(rotateBy(0.1F, turn * factor));
    return sequence(std::move(steps));
}

float slideDistance() {
    return engine::director().visibleSize().width + kSlideOvershoot;
}

Action riseAfter(float seconds) {
    // The node should be hidden beforehand, as show() reveals it only when its turn comes.
    return sequence(delay(seconds), show(), moveBy(0.5F, {0, 80}));
}

}  // namespace

Action getScaleSteps(std::initializer_list<ScaleStep> steps, float factor) {
    std::vector<Action> actions;
    for (const ScaleStep& step : steps) actions.push_back(scaleTo(step.seconds, step.scale * factor));
    return sequence(std::move(actions));
}

Action getSimpleMoveBy(float seconds, Vec2 offset, Callback done) {
    return sequence(moveBy(seconds, offset), call(std::move(done)));
}

Action getPopInAction() {
    return getScaleSteps({{0.15F, 1.1F}, {0.15F, 0.95F}, {0.15F, 1.05F}, {0.1F, 1}});
}

Action getPopOutAction() {
    return getScaleSteps({{0.2F, 1.2F}, {0.2F, 0}});
}

Action getBumpAction(Callback done, float wait, float scale) {
    return sequence(delay(wait), getScaleSteps({{0.1F, 1.2F}, {0.1F, 0.9F}, {0.1F, 1.1F}, {0.1F, 1}}, scale),
                    call(std::move(done)));
}

Action getBumpAction2(float scale) {
    return getScaleSteps({{0.15F, 1.2F}, {0.1F, 0.9F}, {0.05F, 1.1F}, {0.05F, 1}}, scale);
}

// The node ends at scale 0 but stays in its parent; if it is to go, `done` has to see to it.
Action closeScaleAction(Callback done, float wait, float scale) {
    return sequence(delay(wait), getScaleSteps({{0.1F, 1.2F}, {0.1F, 0}}, scale), call(std::move(done)));
}

// The net movement is one visible width: 690 forward and 50 back make 640 on a view 640 wide. The
// node must therefore start one width to the left of its place.
Action getSideInAction(Callback done) {
    return sequence(moveBy(0.2F, {slideDistance(), 0}), moveBy(0.1F, {-kSlideOvershoot, 0}), call(std::move(done)));
}

Action getSideOutAction(Callback done) {
    return sequence(moveBy(0.1F, {kSlideOvershoot, 0}), moveBy(0.2F, {-slideDistance(), 0}), call(std::move(done)));
}

Action getSendTipOnEnterAction(float extraWait, Callback done) {
    return sequence(getScaleSteps({{0.1F, 1.2F}, {0.1F, 0.9F}, {0.05F, 1.1F}, {0.05F, 1}}),
                    after(2 + extraWait, std::move(done)));
}

Action getSendTipCloseAction() {
    return together(scaleTo(0.2F, 1.2F), fadeOut(0.2F));
}

// `opacity` is a share from 0 to 1. The fade is over after `seconds`, but `done` waits for the
// second scale step, 0.15 s later.
Action getScaleAndFade(float scale, float seconds, float opacity, Callback done) {
    return together(sequence(getScaleSteps({{seconds, 1.7F}, {0.15F, 1.5F}}, scale), call(std::move(done))),
                    fadeTo(seconds, opacity * engine::kOpaque));
}

// Half a turn in 4 s, so a full one takes 8 s.
Action getRepeatRotation() {
    return forever(rotateBy(4, 180));
}

// The factors add up to 1, so the node stays turned by `degrees`: with 90 it passes 108, 81 and 99
// before it stops at 90.
Action getRotateBump(float degrees) {
    return wobble({1.2F, -0.3F, 0.2F, -0.1F}, degrees);
}

// These turns add up to 0, so the node ends at the angle it started from and the action can be
// repeated without drift.
Action getShakeAction(float degrees) {
    return wobble({2, -3, 2, -1}, degrees);
}

Action getSlightShake() {
    return forever(sequence(getShakeAction(1), delay(1)));
}

// The turns add up to 3 degrees, so the node ends turned by that much from its starting angle.
Action getSideShakeIn() {
    return sequence(rotateBy(0.1F, -2), rotateBy(0.3F, 8), rotateBy(0.2F, -7), rotateBy(0.2F, 4));
}

Action getBellShake(int index) {
    const auto place = static_cast<float>(index);
    // The two delays balance out, so a round takes 4.4 s for every index and the bells keep their
    // spacing of 0.3 s. Swings weaken by a tenth per place; `index` should stay below 10, where
    // both the swing and the last delay reach 0.
    return forever(
        sequence(delay(1 + 0.3F * place), wobble({10, -20, 15, -5}, 1 - 0.1F * place), delay(3 - 0.3F * place)));
}

// The four jolts cancel out on both axes, which brings the node back to its place.
Action getQuakeAction(float strength) {
    const auto jolt = [strength](Vec2 offset) { return moveBy(0.05F, offset * strength); };
    return sequence(jolt({10, 10}), jolt({-10, -20}), jolt({-10, 20}), jolt({10, -10}));
}

Action getSqueeze(Callback done) {
    return sequence(scaleTo(0.2F, 1.05F, 0.95F), scaleTo(0.2F, 0.98F, 1.02F), scaleTo(0.1F, 1), call(std::move(done)));
}

// The fall is relative, so the node must start at its landing place minus `dy`.
Action getFallDownSqueeze(float dy, Callback done) {
    return sequence(easeIn(moveBy(0.2F, {0, dy})), scaleTo(0.2F, 1.2F, 0.9F), scaleTo(0.15F, 0.95F, 1.1F),
                    scaleTo(0.1F, 1), call(std::move(done)));
}

Action getScaleAndMoveBy(float scaleSeconds, Vec2 scale, float moveSeconds, Vec2 offset) {
    return easeBackOut(together(scaleTo(scaleSeconds, scale.x, scale.y), moveBy(moveSeconds, offset)));
}

// The first hop is relative to the node, but `destination` is a position in its parent.
Action getMoveByAndFade(Vec2 destination, Callback done) {
    return sequence(together(easeOut(moveBy(0.3F, {-50, 70}), 1.2F), scaleTo(0.3F, 0.7F, 1.2F)),
                    scaleTo(0.1F, 1.1F, 0.9F), easeIn(moveTo(0.8F, destination), 1.3F),
                    together(fadeOut(0.2F), scaleTo(0.2F, 1.7F)), call(std::move(done)));
}

// `from` only shapes the curve; the flight starts wherever the node is. From {0, 0} to {200, 300}
// the control point is {100, 0}, so the path sets out level and then bends towards the target.
Action getBonusBezierAnimation(float seconds, Vec2 from, Vec2 to) {
    const Vec2 control{(from.x + to.x) / 2, from.y};
    return easeIn(bezierTo(seconds, control, control, to), 1.5F);
}

Action getBonusFlyAction(int index) {
    return sequence(riseAfter(0.15F * static_cast<float>(index)), removeSelf());
}

// The 80 is a plain opacity value, not a share as in getScaleAndFade. `done` runs before
// removeSelf(), while the node is still in its parent.
Action getFadeBonusFly(int index, float wait, Callback done) {
    return sequence(riseAfter(0.3F * static_cast<float>(index)), fadeTo(0.15F, 80), after(wait, std::move(done)),
                    removeSelf());
}

}  // namespace ui::actionModel
