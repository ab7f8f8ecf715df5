/*
 * Steps the listed actions once a tick, then unlists those that are over or whose node is off
 * stage.
 */
#include "engine/actions/action_runner.h"

#include "engine/runtime/diagnostics.h"
#include "engine/runtime/timing.h"
#include "engine/scene/node.h"

namespace engine {

bool RunningAction::isIdle() const {
    return _over || !_node.isOnStage();
}

void RunningAction::step(float seconds) {
    try {
        // Made at the first step, so the action starts from the node's state at that tick, not at
        // the time it was added.
        if (!_motion) _motion = _action.start(_node);
        _elapsed += seconds;
        const bool last = hasReached(_elapsed, _action.duration());
        _motion->seek(*this, _elapsed, last);
        if (last) stop();
    } catch (...) {
        // A failing action is ended before the error goes on, so it does not fail again at each
        // tick.
        stop();
        throw;
    }
}

void ActionRunner::add(const std::shared_ptr<RunningAction>& action) {
    if (!std::exchange(action->_listed, true)) _actions.push_back(action);
}

void ActionRunner::tick(float seconds) {
    // The count is taken beforehand, so actions added by a callback wait for the next tick.
    // Indexing survives the list growing meanwhile.
    for (std::size_t i = 0, count = _actions.size(); i < count; ++i) {
        RunningAction& action = *_actions[i];
        if (!action.isIdle()) _diagnostics.guard([&] { action.step(seconds); });
    }
    dropIdle();
}

void ActionRunner::dropIdle() {
    // What a callback has captured may run anything as it dies, so that waits until the list is whole again.
    std::vector<std::shared_ptr<RunningAction>> dropped;
    std::erase_if(_actions, [&](const std::shared_ptr<RunningAction>& action) {
        action->_listed = !action->isIdle();
        if (!action->_listed) dropped.push_back(action);
        return !action->_listed;
    });
    for (const auto& action : dropped) {
        // An action that is merely off stage keeps its motion and elapsed time, and can go on from
        // there when added again.
        if (!action->isOver()) continue;
        action->_motion.reset();
        action->_action = {};
    }
}

}  // namespace engine
