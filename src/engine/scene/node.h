#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/subscription.h"
#include "engine/geometry/transform.h"
#include "engine/graphics/color.h"
#include "engine/scene/handle.h"

namespace engine {

class Action;
class Director;
class DrawList;
class RunningAction;
class Shader;
struct DrawState;

inline constexpr int kNoTag = -1;

/// An element of the scene graph. A parent owns its children and draws them by z-order, negative ones behind itself.
/// A node is on stage while it hangs under the running scene; only then do its actions, update and touches run.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    /// Makes a child, in front of the others of z-order 0.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addAt<T>(0, std::forward<Args>(args)...);
    }
    template <class T = Node, class... Args>
    T& addAt(int z, Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...), z);
    }
    /// Takes over a node; without `z` it keeps the z-order it has.
    template <class T>
    T& addChild(std::unique_ptr<T> child, std::optional<int> z = {}) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    /// Removes the node for good: exit hooks run now, handles turn null, and it is destroyed when the tick ends.
    void removeFromParent();
    void removeAllChildren();
    /// Takes the node off its parent, if it has one, and hands it over. Its actions wait for the next entry.
    std::unique_ptr<Node> detach();
    /// Moves a child to another parent, keeping its actions and its position (now in the new parent's space).
    void reparent(Node& parent, std::optional<int> z = {});

    Node* parent() const { return _parent; }
    /// Back to front. A copy, so the loop over it may add and remove children.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return _children.size(); }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    bool isOnStage() const { return _stage != nullptr; }

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int zOrder() const { return _zOrder; }
    /// Also puts the node in front of its siblings of that z-order.
    void setZOrder(int z);

    // Place and size.

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return _position; }
    void setPosition(Vec2 position) { place(_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }
    /// The point, in fractions of the content size, that the node is placed, turned and scaled by.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { place(_anchor, anchor); }
    /// When set, the position is that of the lower left corner; the anchor still serves turning and scaling.
    bool ignoresAnchor() const { return _ignoresAnchor; }
    void setIgnoresAnchor(bool ignores) { place(_ignoresAnchor, ignores); }
    Size contentSize() const { return _contentSize; }
    void setContentSize(Size size) { place(_contentSize, size); }
    float width() const { return _contentSize.width; }
    float height() const { return _contentSize.height; }
    /// A negative scale mirrors.
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { place(_scale, {x, y}); }
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }
    /// Degrees clockwise, not wrapped.
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { place(_rotation, degrees); }

    /// From the node's own space, whose origin is its lower left corner, to its parent's and to the screen's.
    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// Where `position()` lies on the screen.
    Vec2 worldPosition() const { return _parent ? _parent->toWorld(_position) : _position; }
    /// The content rectangle in the parent's space, and on the screen.
    Rect boundingBox() const { return transform().bounds(Rect::of(_contentSize)); }
    Rect worldBox() const { return worldTransform().bounds(Rect::of(_contentSize)); }
    bool containsWorldPoint(Vec2 world) const { return Rect::of(_contentSize).contains(toLocal(world)); }
    /// False where the node cuts its descendants off; touches there are not offered to them.
    virtual bool showsChildrenAt(Vec2 /*world*/) const { return true; }

    // Looks.

    /// A hidden node and its children are not drawn, but still animate and take touches.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// On stage, with no hidden node from here up to the scene.
    bool isShown() const;
    /// From 0 to 255.
    float opacity() const { return _opacity; }
    void setOpacity(float opacity) { _opacity = std::clamp(opacity, 0.F, kOpaque); }
    /// Multiplies the node's picture. The alpha is not used.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Whether the children are faded, or tinted, with the node. Each generation has to pass it on.
    void setCascadeOpacity(bool cascade) { _cascadeOpacity = cascade; }
    void setCascadeColor(bool cascade) { _cascadeColor = cascade; }
    /// The program that draws this node, but not its children; null is the normal look.
    const Shader* shader() const { return _shader; }
    void setShader(const Shader* shader) { _shader = shader; }

    // Time.

    /// Starts the action at the next tick on stage. It ends with the node.
    void run(const Action& action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    std::size_t actionCount() const;
    /// Has `update` called every tick on stage.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Keeps a listener or timer until the node is removed for good, or only until it next leaves the stage.
    void keep(core::Subscription subscription);
    void keepUntilExit(core::Subscription subscription);

    /// Draws the node and its subtree, given the state that its parent passes down.
    void visit(DrawList& list, const DrawState& inherited);

protected:
    /// The stage hooks run after those of the children. A detached node may enter again.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Adds the node's own picture, in its own space. Must not change the tree.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// Draws the node among its children; overridden to clip them.
    virtual void drawSubtree(DrawList& list, const DrawState& state);

private:
    friend class Director;
    template <class T>
    friend class Handle;
    struct Activity;

    template <class T>
    void place(T& field, T value) {
        field = value;
        _transformStale = true;
    }
    void adopt(std::unique_ptr<Node> child, std::optional<int> z);
    void insertChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> extractChild(const Node& child);
    void enter(Director& stage);
    void exit();
    void retire();
    /// Undoes `retire` for a node that was rescued from a removed parent.
    void revive();
    Activity& activity();
    void resumeActivity();
    std::shared_ptr<const bool> aliveFlag() const { return _alive; }

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _contentSize;
    float _rotation = 0;
    float _opacity = kOpaque;
    Color _color;
    mutable Transform _transform;
    mutable bool _transformStale = false;
    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    int _zOrder = 0;
    int _tag = kNoTag;
    const Shader* _shader = nullptr;
    Node* _parent = nullptr;
    Director* _stage = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::unique_ptr<Activity> _activity;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
