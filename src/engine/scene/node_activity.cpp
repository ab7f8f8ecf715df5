/*
 * Keeps a node's actions, per-tick update and held subscriptions in an `Activity` that is made on
 * first use. `run` and `scheduleUpdate` record what is wanted even while the node has no stage.
 * `resumeActivity` then hands the record to the stage's action runner and scheduler, and does
 * nothing without a stage.
 */
#include "engine/scene/node_activity.h"

#include "engine/runtime/director.h"
#include "engine/runtime/scheduler.h"

namespace engine {

Node::Activity& Node::activity() {
    if (!_activity) _activity = std::make_unique<Activity>();
    return *_activity;
}

void Node::resumeActivity() {
    if (!_activity || !_stage) return;
    for (const auto& action : _activity->actions) _stage->actions().add(action);
    // Skips a node that already holds its tick subscription, so a second `scheduleUpdate` does not
    // subscribe again.
    if (_activity->wantsUpdate && !_activity->update) {
        _activity->update = _stage->scheduler().everyTick([this](float seconds) { update(seconds); });
    }
}

void Node::run(const Action& action, int tag) {
    auto& actions = activity().actions;
    // Actions that ended by themselves can linger here until the next `run`, which is why
    // `hasAction` and `actionCount` also test `isOver`.
    std::erase_if(actions, [](const auto& running) { return running->isOver(); });
    actions.push_back(std::make_shared<RunningAction>(*this, action, tag));
    if (_stage) _stage->actions().add(actions.back());
}

void Node::stopAction(int tag) {
    if (!_activity) return;
    for (const auto& action : _activity->actions) {
        if (action->tag() == tag) action->stop();
    }
}

void Node::stopAllActions() {
    if (!_activity) return;
    // The list is emptied first, so the loop walks its own copy and not a vector that a `run`
    // during `stop` could reallocate.
    for (const auto& action : std::exchange(_activity->actions, {})) action->stop();
}

bool Node::hasAction(int tag) const {
    const auto matches = [tag](const auto& action) { return action->tag() == tag && !action->isOver(); };
    return _activity && std::ranges::any_of(_activity->actions, matches);
}

std::size_t Node::actionCount() const {
    const auto runs = [](const auto& action) { return !action->isOver(); };
    return _activity ? static_cast<std::size_t>(std::ranges::count_if(_activity->actions, runs)) : 0;
}

void Node::scheduleUpdate() {
    activity().wantsUpdate = true;
    resumeActivity();
}

void Node::unscheduleUpdate() {
    activity().wantsUpdate = false;
    activity().update.cancel();
}

void Node::keep(core::Subscription subscription) {
    activity().kept.push_back(std::move(subscription));
}

void Node::keepUntilExit(core::Subscription subscription) {
    activity().keptUntilExit.push_back(std::move(subscription));
}

}  // namespace engine
