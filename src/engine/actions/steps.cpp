/*
 * Makes the basic actions that the combinators put together. Those that take no time wrap a
 * function in a Call, and those that change the node over time hand a pose function to a Tween,
 * which calls it with the progress at each seek. Start values are read inside the starters, so
 * they are the node's at the moment the step begins, not when the action was built. Moves go
 * through `follow` and add up, while the other changes write their value outright.
 */
#include "engine/actions/action_runner.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine::act {
namespace {

class Call : public Motion {
public:
    explicit Call(std::shared_ptr<std::function<void(Node&)>> function) : _function(std::move(function)) {}

    void seek(RunningAction& running, double, bool) override {
        // Taking the function out first makes it run once per performance, however often an ease
        // seeks here. The local pointer also keeps it alive while it runs.
        if (const auto function = std::exchange(_function, nullptr)) (*function)(running.node());
    }

private:
    std::shared_ptr<std::function<void(Node&)>> _function;
};

/// Sets a node to how it is at some progress, 0 being the start and 1 the end.
using Pose = std::function<void(Node&, float progress)>;

class Tween : public Motion {
public:
    Tween(float seconds, Pose pose) : _seconds(seconds), _pose(std::move(pose)) {}

    void seek(RunningAction& running, double time, bool last) override {
        // The last call gives exactly 1, and a length of 0 never reaches the division. In between,
        // an eased time may give a progress below 0 or above 1, which the poses have to bear.
        _pose(running.node(), last || _seconds <= 0 ? 1 : static_cast<float>(time / _seconds));
    }

private:
    float _seconds;
    Pose _pose;
};

/// A tween between the value that `read` finds at the start and the one that `target` makes of that.
template <class Read, class Target, class Write>
Action change(float seconds, Read read, Target target, Write write) {
    // `from` and `to` are settled once, at the start. Each tick then writes a value mixed from
    // them alone, so of two changes to one property at the same time, the one stepped later wins.
    return {seconds, [=](Node& node) {
                const auto from = std::invoke(read, node);
                return std::make_unique<Tween>(seconds, [from, to = target(from), write](Node& changed, float t) {
                    std::invoke(write, changed, mix(from, to, t));
                });
            }};
}

/// Moves along `path(start, progress)`, shifted by whatever else moves the node meanwhile.
template <class Path>
Action follow(float seconds, Path path) {
    return {seconds, [=](Node& node) {
                const Vec2 start = node.position();
                return std::make_unique<Tween>(seconds,
                                               [=, left = start, drift = Vec2{}](Node& moved, float t) mutable {
                                                   // Whatever moved the node since the last call is the
                                                   // gap between its position and `left`. Say a moveBy
                                                   // of 100 has brought it from 0 to 50 and something
                                                   // else pushes it to 60: drift becomes 10, and the
                                                   // move ends at 110. Both variables must last between
                                                   // calls, hence the mutable lambda.
                                                   drift += moved.position() - left;
                                                   left = path(start, t) + drift;
                                                   moved.setPosition(left);
                                               });
            }};
}

Vec2 hop(float progress, float height, int jumps) {
    // The whole part of the phase counts the hops done, and the fraction is the way through the
    // present one. With two jumps, progress 0.25 gives a fraction of 0.5 and so the full height;
    // progress 1 gives a fraction of 0, back on the ground.
    const float phase = progress * static_cast<float>(jumps);
    const float share = phase - std::floor(phase);
    return {0, 4 * height * share * (1 - share)};
}

template <class Target>
Action changeScale(float seconds, Target target) {
    return change(
        seconds,
        [](const Node& node) {
            return Vec2{node.scaleX(), node.scaleY()};
        },
        target, [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float t) {
    // An overshooting ease leaves the range of a byte: from 0 to 255 at progress 1.1 is 280.5,
    // which would not survive the cast unclamped.
    return static_cast<std::uint8_t>(std::lround(std::clamp(mix<float>(from, to, t), 0.F, kOpaque)));
}

}  // namespace

Action callWithNode(std::function<void(Node&)> function) {
    if (!function) return {};
    // All performances share this one function object, so what a mutable lambda changes in itself
    // carries over from one round of a repeat to the next.
    auto shared = std::make_shared<std::function<void(Node&)>>(std::move(function));
    return {0, [shared](Node&) { return std::make_unique<Call>(shared); }};
}

Action call(std::function<void()> function) {
    // Checked here because the lambda below is never empty, so callWithNode could not tell.
    if (!function) return {};
    return callWithNode([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

Action delay(float seconds) {
    // With no starter, Action::start supplies a motion that does nothing, and only the length
    // counts.
    return {seconds, nullptr};
}

// With an empty function the delay still takes its time.
Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

// The destination holds for this move alone: what else moves the node meanwhile is added, so it
// may end elsewhere.
Action moveTo(float seconds, Vec2 destination) {
    return follow(seconds, [=](Vec2 start, float t) { return mix(start, destination, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action jumpTo(float seconds, Vec2 destination, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return mix(start, destination, t) + hop(t, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 destination) {
    return follow(seconds, [=](Vec2 start, float t) {
        // Mixes neighbouring points until one is left. At progress 0.5 the four points weigh 1/8,
        // 3/8, 3/8 and 1/8.
        const Vec2 middle = mix(control1, control2, t);
        return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, destination, t), t), t);
    });
}

Action orbitBy(float seconds, Vec2 pivot, float degrees) {
    // Turns the start's offset from the pivot by the share of the angle reached so far. The
    // rotateBy beside it has the same length and angle, so the node's own turn keeps step with its
    // way round.
    const auto arc = [=](Vec2 start, float t) { return Transform::of(pivot, degrees * t).apply(start - pivot); };
    return together(follow(seconds, arc), rotateBy(seconds, degrees));
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return changeScale(seconds, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

// Multiplies each axis by itself, so an uneven scale keeps its proportions: (1, 0.5) by 2 ends at
// (2, 1).
Action scaleBy(float seconds, float factor) {
    return changeScale(seconds, [=](Vec2 from) { return from * factor; });
}

Action rotateBy(float seconds, float degrees) {
    const auto target = [=](float from) { return from + degrees; };
    return change(seconds, &Node::rotation, target, &Node::setRotation);
}

Action rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference is -340 and the
    // remainder 20, so the node turns on to 370 instead of 340 degrees back.
    const auto target = [=](float from) { return from + std::remainder(degrees - from, 360.F); };
    return change(seconds, &Node::rotation, target, &Node::setRotation);
}

Action fadeTo(float seconds, float opacity) {
    const auto target = [=](float) { return opacity; };
    return change(seconds, &Node::opacity, target, &Node::setOpacity);
}

// Starts from the opacity the node has, not from 0, so a node to be faded in must be made
// transparent first.
Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return {seconds, [=](Node& node) {
                return std::make_unique<Tween>(seconds, [from = node.color(), color](Node& tinted, float t) {
                    tinted.setColor({mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t),
                                     mixChannel(from.b, color.b, t)});
                });
            }};
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Each performance gets its own copy of `apply`, unlike the function of a call.
    return {seconds, [seconds, apply = std::move(apply)](Node&) {
                return std::make_unique<Tween>(seconds, [apply](Node&, float t) { apply(t); });
            }};
}

}  // namespace engine::act
