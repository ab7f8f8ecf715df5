#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/action.h"
#include "engine/geometry/geometry.h"
#include "engine/graphics/color.h"

/// The vocabulary of actions; durations come first and are in seconds.
///
///     using namespace engine::act;
///     star.run(sequence(delay(0.2F), easeBackOut(scaleTo(0.3F, 1)), call([this] { shine(); })));
namespace engine::act {

// Combining.

/// One after another. Steps that take no time still run when the step before them has removed the node.
Action sequence(std::vector<Action> steps);
template <std::convertible_to<Action>... Steps>
Action sequence(Steps&&... steps) {
    return sequence(std::vector<Action>{std::forward<Steps>(steps)...});
}

/// All at once, for as long as the longest.
Action together(std::vector<Action> parts);
template <std::convertible_to<Action>... Parts>
Action together(Parts&&... parts) {
    return together(std::vector<Action>{std::forward<Parts>(parts)...});
}

Action repeat(Action action, int times);
Action forever(Action action);

// Steps that take no time. An empty function is skipped.

Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node&)> function);
Action show();
Action hide();
Action removeSelf();

// Waiting.

Action delay(float seconds);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);

// Moving. Moves that run at the same time add up.

Action moveTo(float seconds, Vec2 destination);
Action moveBy(float seconds, Vec2 offset);
/// Parabolic hops that rise `height` above the straight way.
Action jumpTo(float seconds, Vec2 destination, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// Along a cubic curve; all points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 destination);
/// Swings the node clockwise around a point of its parent's space, turning it as it goes.
Action orbitBy(float seconds, Vec2 pivot, float degrees);

// Changing.

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
/// Opacity runs from 0 to 255.
Action fadeTo(float seconds, float opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Calls `apply` every tick with the progress from 0 to 1, the last time with exactly 1.
Action tween(float seconds, std::function<void(float progress)> apply);

// Easing an action of finite length; "engine/actions/ease.h" has the curves.

Action ease(Action action, std::function<float(float)> curve);
Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
Action easeSineInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticOut(Action action);
Action easeBounceOut(Action action);

}  // namespace engine::act
