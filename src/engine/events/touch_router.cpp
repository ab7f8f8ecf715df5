/*
 * Ranks the listening nodes by drawing order, asks them about a new touch from front to back and
 * keeps those that claim it as the finger's followers. Later moves and the end go to these
 * followers alone, wherever the finger has got to. Callbacks may cancel touches or end
 * subscriptions in the middle of a delivery, so the loops run over copies, and each listener is
 * checked again before it is called.
 */
#include "engine/events/touch_router.h"

#include "engine/runtime/diagnostics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The way from the scene down to the node, in numbers that compare as the nodes are drawn: a parent is 0 among its
/// children, of which those behind it count up to -1 and the others up from 1.
std::vector<std::ptrdiff_t> drawingPath(const Node& node) {
    // This 0 ends up last and is the node itself among its children. A node at {2, 0} thus lies
    // between a child behind it at {2, -2, 0} and one in front at {2, 2, 0}. The numbers rely on
    // children() being in drawing order.
    std::vector<std::ptrdiff_t> path{0};
    for (const Node* step = &node; step->parent(); step = step->parent()) {
        const std::vector<Node*> siblings = step->parent()->children();
        const std::ptrdiff_t index = std::ranges::find(siblings, step) - siblings.begin();
        path.push_back(step->zOrder() < 0 ? index - std::ssize(siblings) : index + 1);
    }
    std::ranges::reverse(path);
    return path;
}

// Asks the ancestors only. The node's own area is not tested, so a listener has to judge for
// itself whether the touch hit it.
bool isClippedAway(const Node& node, Vec2 location) {
    const Node* parent = node.parent();
    return parent && (!parent->showsChildrenAt(location) || isClippedAway(*parent, location));
}

}  // namespace

core::Subscription TouchRouter::add(Node& node, TouchListener listener, Round round) {
    return _listeners.add({node, std::move(listener), round});
}

bool TouchRouter::isListening(const Listener& listener) {
    return listener->active && listener->value.node && listener->value.node->isOnStage();
}

std::vector<TouchRouter::Listener> TouchRouter::listenersAt(Vec2 location) {
    // Sorted from greatest to least, the first round comes before the leftovers and the front
    // before the back. Equal ranks, as of two listeners on one node, keep the order of the walk.
    std::multimap<std::pair<bool, std::vector<std::ptrdiff_t>>, Listener, std::greater<>> ranked;
    _listeners.forEach([&](const Listener& listener) {
        const Entry& entry = listener->value;
        if (!isListening(listener) || isClippedAway(*entry.node, location)) return;
        ranked.emplace(std::pair(entry.round == Round::first, drawingPath(*entry.node)), listener);
    });
    std::vector<Listener> ordered;
    for (auto& [rank, listener] : ranked) ordered.push_back(std::move(listener));
    return ordered;
}

void TouchRouter::tell(const Listener& listener, Phase phase, const Touch& touch) {
    const auto& callback = listener->value.listener.*phase;
    if (callback && isListening(listener)) _diagnostics.guard([&] { callback(touch); });
}

void TouchRouter::begin(int id, Vec2 location) {
    cancel(id);
    const auto finger = _fingers[id] = std::make_shared<Finger>(Finger{{id, location, location, location}});
    for (const Listener& listener : listenersAt(location)) {
        const auto& began = listener->value.listener.began;
        if (!began || !isListening(listener)) continue;
        Claim claim = Claim::ignore;
        _diagnostics.guard([&] { claim = began(finger->touch); });
        if (claim != Claim::ignore) finger->followers.push_back(listener);
        if (claim == Claim::swallow) return;
    }
}

void TouchRouter::move(int id, Vec2 location) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) return;
    const std::shared_ptr<Finger> finger = found->second;
    finger->touch.previous = std::exchange(finger->touch.location, location);
    for (const Listener& listener : std::vector(finger->followers)) {
        // An earlier callback may have captured the touch, and whoever was told of a cancel must
        // hear no more moves.
        const bool stillFollows = std::ranges::count(finger->followers, listener) > 0;
        if (stillFollows) tell(listener, &TouchListener::moved, finger->touch);
    }
}

void TouchRouter::end(int id, Vec2 location) {
    // Taken out before the calls, so that a callback which cancels this id finds nothing and
    // nobody is told twice.
    const auto lifted = _fingers.extract(id);
    if (!lifted) return;
    Finger& finger = *lifted.mapped();
    finger.touch.previous = std::exchange(finger.touch.location, location);
    for (const Listener& listener : std::exchange(finger.followers, {})) {
        tell(listener, &TouchListener::ended, finger.touch);
    }
}

void TouchRouter::cancel(int id, const Node* spared) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) return;
    const std::shared_ptr<Finger> finger = found->second;
    // With a spared node the finger stays in the map, so that node's listeners still get moves and
    // the end.
    if (!spared) _fingers.erase(found);
    for (const Listener& listener : std::exchange(finger->followers, {})) {
        if (spared && listener->value.node.get() == spared) {
            finger->followers.push_back(listener);
        } else {
            tell(listener, &TouchListener::cancelled, finger->touch);
        }
    }
}

// Looks up the first finger afresh each time, since callbacks may change the map.
void TouchRouter::cancelAll() {
    while (!_fingers.empty()) cancel(_fingers.begin()->first);
}

void TouchRouter::turnWheel(const Wheel& wheel) {
    bool taken = false;
    for (const Listener& listener : listenersAt(wheel.location)) {
        const auto& callback = listener->value.listener.wheel;
        if (callback && isListening(listener)) _diagnostics.guard([&] { taken = callback(wheel); });
        if (taken) return;
    }
}

}  // namespace engine
