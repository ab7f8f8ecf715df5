#pragma once

#include "engine/actions/action_runner.h"
#include "engine/scene/node.h"

namespace engine {

/// What a node has going on. Most nodes have nothing, and never make one.
struct Node::Activity {
    ~Activity() {
        for (const auto& action : actions) action->stop();
    }

    std::vector<std::shared_ptr<RunningAction>> actions;
    bool wantsUpdate = false;
    core::Subscription update;
    std::vector<core::Subscription> kept;
    std::vector<core::Subscription> keptUntilExit;
};

}  // namespace engine
