/*
 * Keeps three things in step as the tree changes: ownership in `_children` and `_parent`, presence
 * on stage in `_stage`, and the validity of handles in `_alive`. `adopt` links a child first and
 * then lets it enter, while `detach` lets it exit first and then unlinks it. Hooks may change the
 * tree during either, so parent and stage are checked again after they have run. Drawing walks
 * down the tree, combining each node's transform and tint with what its parent passes.
 */
#include "engine/scene/node.h"

#include <cassert>

#include "engine/graphics/draw_list.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "engine/scene/node_activity.h"

namespace engine {
namespace {

/// Calls `settle` on each child until `isSettled` holds for all, however their hooks change the list meanwhile.
template <class IsSettled, class Settle>
void settleAll(const std::vector<std::unique_ptr<Node>>& children, IsSettled isSettled, Settle settle) {
    // Ends after a full pass that found every child settled. Indices are used because a hook may
    // grow or shrink the list, which would invalidate iterators.
    for (bool again = true; std::exchange(again, false);) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (isSettled(*children[i])) continue;
            settle(*children[i]);
            again = true;
        }
    }
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    *_alive = false;
    _activity.reset();
    // One at a time, so that a destructor finds a sound list.
    while (!_children.empty()) extractChild(*_children.back()).reset();
}

void Node::adopt(std::unique_ptr<Node> child, std::optional<int> z) {
    assert(child && !child->_parent);
    Node& added = *child;
    if (z) added._zOrder = *z;
    // Under a retired parent the node stays as it is, and is revived along with that parent.
    if (*_alive) added.revive();
    insertChild(std::move(child));
    // Comes last, since the hooks need the parent in place and may take the node away again.
    if (_stage) added.enter(*_stage);
}

void Node::insertChild(std::unique_ptr<Node> child) {
    child->_parent = this;
    // Keeps the list sorted, which `drawSubtree` relies on. Among equals the new child goes last:
    // a 0 added to 0, 0, 1 lands just before the 1.
    const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
    _children.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extractChild(const Node& child) {
    // `child` must be in the list. The search starts at the back, where the destructor takes its
    // children from.
    const auto found = std::ranges::find(_children.rbegin(), _children.rend(), &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> extracted = std::move(*found);
    _children.erase(std::prev(found.base()));
    extracted->_parent = nullptr;
    return extracted;
}

std::unique_ptr<Node> Node::detach() {
    Node* const parent = _parent;
    if (!parent) return nullptr;
    exit();
    // An exit hook may have moved the node elsewhere or brought it back on stage. It then has
    // another place in the tree, and the caller gets null.
    const bool takenByHook = _parent != parent || isOnStage();
    return takenByHook ? nullptr : parent->extractChild(*this);
}

void Node::reparent(Node& parent, std::optional<int> z) {
    if (std::unique_ptr<Node> self = detach()) parent.adopt(std::move(self), z);
}

void Node::removeFromParent() {
    // Read before `detach`, which clears `_stage`. Without any director the node is destroyed on
    // return.
    Director* const owner = _stage ? _stage : core::Current<Director>::find();
    std::unique_ptr<Node> self = detach();
    if (owner) owner->dismiss(std::move(self));
}

void Node::removeAllChildren() {
    for (Node* child : children()) {
        // The hooks of a child removed earlier may have given this one another parent.
        if (child->_parent == this) child->removeFromParent();
    }
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes(_children.size());
    std::ranges::transform(_children, nodes.begin(), &std::unique_ptr<Node>::get);
    return nodes;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    _zOrder = z;
    if (Node* const parent = _parent) parent->insertChild(parent->extractChild(*this));
}

void Node::enter(Director& stage) {
    _stage = &stage;
    resumeActivity();
    // A child's hook may take this node off the stage. All children then count as settled, and
    // `onEnter` is skipped.
    settleAll(
        _children, [this](const Node& child) { return child.isOnStage() || !isOnStage(); },
        [&stage](Node& child) { child.enter(stage); });
    if (_stage) stage.diagnostics().guard([this] { onEnter(); });
}

void Node::exit() {
    // Cleared before any hook runs, so that a nested call returns at once.
    Director* const stage = std::exchange(_stage, nullptr);
    if (!stage) return;
    settleAll(
        _children, [this](const Node& child) { return !child.isOnStage() || isOnStage(); },
        [](Node& child) { child.exit(); });
    if (_activity) {
        _activity->update.cancel();
        // Moved out first, so that code run by an ending subscription finds the list already
        // empty.
        std::exchange(_activity->keptUntilExit, {}).clear();
    }
    stage->diagnostics().guard([this] { onExit(); });
}

// Turns handles to the whole subtree null while its nodes still exist, and ends the subscriptions
// they keep.
void Node::retire() {
    *_alive = false;
    if (_activity) {
        std::exchange(_activity->kept, {}).clear();
        std::exchange(_activity->keptUntilExit, {}).clear();
    }
    for (const auto& child : _children) child->retire();
}

void Node::revive() {
    if (*_alive) return;
    *_alive = true;
    for (const auto& child : _children) child->revive();
}

const Transform& Node::transform() const {
    if (std::exchange(_transformStale, false)) {
        // With the corner at x 10, a width of 100 and a centred anchor, the pivot of 50 is placed
        // at x 60.
        const Vec2 pivot = _contentSize.at(_anchor);
        _transform = Transform::of(_ignoresAnchor ? _position + pivot : _position, _rotation, _scale, pivot);
    }
    return _transform;
}

Transform Node::worldTransform() const {
    return _parent ? _parent->worldTransform() * transform() : transform();
}

bool Node::isShown() const {
    return _visible && (_parent ? _parent->isShown() : isOnStage());
}

void Node::visit(DrawList& list, const DrawState& inherited) {
    if (!_visible) return;
    Tint own = Tint::of(_color);
    own.a = _opacity / kOpaque;
    drawSubtree(list, {inherited.transform * transform(), inherited.tint * own, _shader});
}

void Node::drawSubtree(DrawList& list, const DrawState& state) {
    if (_children.empty()) return draw(list, state);
    // Colour and opacity are passed on separately: at half opacity the children start from an
    // alpha of 0.5 with the cascade, and from 1 without.
    DrawState passed{state.transform, _cascadeColor ? state.tint : Tint{}};
    passed.tint.a = _cascadeOpacity ? state.tint.a : 1;

    auto child = _children.begin();
    // With children at -1, 0 and 2 the order is -1, this node, 0, 2. The iterator is held across
    // `draw`, which therefore must not change the tree.
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->visit(list, passed);
    draw(list, state);
    for (; child != _children.end(); ++child) (*child)->visit(list, passed);
}

}  // namespace engine
