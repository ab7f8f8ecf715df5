/*
 * Builds larger actions out of smaller ones. Each builder works out the whole length up front and
 * returns an action whose starter makes a fresh motion, so one description can be performed many
 * times. The motions turn the time they are given into the time of their children, which they
 * reach through Part. The `last` flag is handed down, so that everything still open is brought to
 * its exact end.
 */
#include <limits>
#include <optional>

#include "engine/actions/action_runner.h"
#include "engine/actions/actions.h"
#include "engine/actions/ease.h"
#include "engine/runtime/timing.h"

namespace engine::act {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

/// A part of a larger action, which begins when it is first reached.
class Part {
public:
    // Starting the motion on first use lets a step see the node as the steps before it left it: a
    // scaleBy after a scaleTo multiplies the new scale. Once the running action is over the node
    // may be gone, so nothing is touched.
    void seek(const Action& action, RunningAction& running, double time, bool last) {
        if (running.isOver()) return;
        if (!_motion) _motion = action.start(running.node());
        _motion->seek(running, time, last);
    }

    /// Plays it to its end, and makes room for the next.
    void finish(const Action& action, RunningAction& running) {
        seek(action, running, action.duration(), true);
        // Without its motion the part starts anew at the next seek, for the next step of a
        // sequence or the next round of a repeat.
        _motion.reset();
    }

private:
    std::unique_ptr<Motion> _motion;
};

class Sequence : public Motion {
public:
    explicit Sequence(Actions steps) : _steps(std::move(steps)) {}

    void seek(RunningAction& running, double time, bool last) override {
        // One call may pass several steps. With steps of 0.2 and 0.3 seconds, time 0.25 finishes
        // the first and seeks the second to 0.05. The final step is never finished here: it stays
        // current, so an ease can take it beyond its end and back.
        while (_index + 1 < _steps->size() && (last || hasReached(time - _start, step().duration()))) {
            _current.finish(step(), running);
            _start += step().duration();
            ++_index;
        }
        // An ease may send the time back before the current step began. Finished steps are not
        // reopened, so a later step rests at 0, while the first may be given a negative time.
        _current.seek(step(), running, _index == 0 ? time : std::max(0.0, time - _start), last);
    }

private:
    const Action& step() const { return (*_steps)[_index]; }

    Actions _steps;
    Part _current;
    std::size_t _index = 0;
    double _start = 0;
};

class Together : public Motion {
public:
    Together(Actions actions, double duration)
        : _actions(std::move(actions)), _parts(_actions->size()), _duration(duration) {
        for (auto& part : _parts) part.emplace();
    }

    void seek(RunningAction& running, double time, bool last) override {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            // An emptied slot marks a part that has ended, which must not be sought again.
            if (!_parts[i]) continue;
            const Action& action = (*_actions)[i];
            // The longest parts follow an ease beyond their end; the others rest there.
            const bool shorter = !hasReached(action.duration(), _duration);
            // With parts of 0.2 and 0.5 seconds, time 0.3 finishes the first for good and seeks
            // the second to 0.3. A part as long as the whole is finished only by the last call.
            if (last || (shorter && hasReached(time, action.duration()))) {
                _parts[i]->finish(action, running);
                _parts[i].reset();
            } else {
                _parts[i]->seek(action, running, time, false);
            }
        }
    }

private:
    Actions _actions;
    std::vector<std::optional<Part>> _parts;
    double _duration;
};

class Repeat : public Motion {
public:
    // The count is a double so that it can be infinite: taking 1 from infinity leaves infinity,
    // and an endless repeat never runs out.
    Repeat(Action action, double times) : _action(std::move(action)), _left(times) {}

    void seek(RunningAction& running, double time, bool last) override {
        const double period = _action.duration();
        // A long tick may finish several rounds: with a period of 0.1, time 0.35 ends three and
        // seeks the fourth to about 0.05. The last call plays all rounds that are left, which is
        // how a repeated call of no length runs the full number of times in one tick.
        while (_left > 0 && !running.isOver() && (last || hasReached(time - _start, period))) {
            _current.finish(_action, running);
            _start += period;
            --_left;
            if (!last && hasReached(0, period)) return;  // an endless round of no length comes once a tick
        }
        if (_left > 0) _current.seek(_action, running, std::max(0.0, time - _start), false);
    }

private:
    Action _action;
    Part _current;
    double _left;
    double _start = 0;
};

class Eased : public Motion {
public:
    Eased(Action action, std::function<float(float)> curve) : _action(std::move(action)), _curve(std::move(curve)) {}

    void seek(RunningAction& running, double time, bool last) override {
        const double duration = _action.duration();
        // The last call goes to the exact end whatever the curve gives there, and a length of 0
        // must not reach the division below.
        if (last || duration == 0) return _inner.seek(_action, running, duration, last);
        const auto progress = static_cast<float>(std::clamp(time / duration, 0.0, 1.0));
        // The curve's result is not clamped: 1.1 seeks an action of 2 seconds to 2.2. Passing
        // false keeps the inner action open, as the curve may still come back.
        _inner.seek(_action, running, _curve(progress) * duration, false);
    }

private:
    Action _action;
    std::function<float(float)> _curve;
    Part _inner;
};

/// An action whose every performance is a `Kind` made of copies of the arguments.
template <class Kind, class... Args>
Action performedBy(double seconds, Args... args) {
    return {seconds, [... args = std::move(args)](Node&) { return std::make_unique<Kind>(args...); }};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    // A Sequence needs at least one step, because its seek reads the current one without checking.
    if (steps.empty()) return {};
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return performedBy<Sequence>(duration, std::make_shared<const std::vector<Action>>(std::move(steps)));
}

Action together(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return performedBy<Together>(duration, std::make_shared<const std::vector<Action>>(std::move(parts)), duration);
}

Action repeat(Action action, int times) {
    // No rounds, or a negative number of them, gives the action that does nothing.
    if (times <= 0) return {};
    const double duration = action.duration() * times;
    return performedBy<Repeat>(duration, std::move(action), times);
}

Action forever(Action action) {
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    return performedBy<Repeat>(kEndless, std::move(action), kEndless);
}

// The length stays the same; only the time inside it is bent. Easing a sequence therefore bends
// the time across all its steps, not within each.
Action ease(Action action, std::function<float(float)> curve) {
    const double duration = action.duration();
    return performedBy<Eased>(duration, std::move(action), std::move(curve));
}

// At half the time and a rate of 2, this has reached 0.25 of the action, and easeOut 0.75.
Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return curve::powerIn(t, rate); });
}

Action easeOut(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return curve::powerOut(t, rate); });
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return curve::powerInOut(t, rate); });
}

// clang-format off
Action easeSineInOut(Action action) { return ease(std::move(action), curve::sineInOut); }
// Dips below 0 near the start, so the inner action is given negative times.
Action easeBackIn(Action action) { return ease(std::move(action), curve::backIn); }
Action easeBackOut(Action action) { return ease(std::move(action), curve::backOut); }
Action easeBackInOut(Action action) { return ease(std::move(action), curve::backInOut); }
Action easeElasticOut(Action action) { return ease(std::move(action), curve::elasticOut); }
Action easeBounceOut(Action action) { return ease(std::move(action), curve::bounceOut); }
// clang-format on

}  // namespace engine::act
