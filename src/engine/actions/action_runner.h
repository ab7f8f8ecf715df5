#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/motion.h"

namespace engine {

class Diagnostics;

/// An action that was given to a node. The node and the runner share it, so that a step may stop its own action.
class RunningAction {
public:
    RunningAction(Node& node, Action action, int tag) : _node(node), _action(std::move(action)), _tag(tag) {}

    /// Only while the action is not over: a node stops its actions when it is destroyed.
    Node& node() const { return _node; }
    int tag() const { return _tag; }
    bool isOver() const { return _over; }
    void stop() { _over = true; }

private:
    friend class ActionRunner;

    bool isIdle() const;
    void step(float seconds);

    Node& _node;
    Action _action;
    std::unique_ptr<Motion> _motion;
    double _elapsed = 0;
    int _tag;
    bool _over = false;
    bool _listed = false;
};

/// Steps the actions of the nodes on stage, in the order in which they started.
class ActionRunner {
public:
    explicit ActionRunner(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

    /// From the next tick on, until the action is over or its node leaves the stage.
    void add(const std::shared_ptr<RunningAction>& action);
    void tick(float seconds);
    /// Lets go of the actions that are over or off stage.
    void dropIdle();

private:
    Diagnostics& _diagnostics;
    std::vector<std::shared_ptr<RunningAction>> _actions;
};

}  // namespace engine
