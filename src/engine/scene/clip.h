#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its descendants, and lets them be touched, only inside its content rectangle, which must not be turned.
class RectClip : public Node {
public:
    explicit RectClip(Size size = {}) { setContentSize(size); }

    bool showsChildrenAt(Vec2 world) const override { return containsWorldPoint(world); }

protected:
    void drawSubtree(DrawList& list, const DrawState& state) override;
};

/// Shows its descendants only where its stencil would draw.
class StencilClip : public Node {
public:
    /// The stencil becomes a hidden child: it is placed in this node's space and may run actions.
    explicit StencilClip(std::unique_ptr<Node> stencil);

    Node& stencil() const { return *_stencil; }
    /// Only stencil pixels whose alpha (0 to 1) is above this count. Without a threshold whole rectangles do.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    /// Shows the descendants where the stencil is not.
    void setInverted(bool inverted) { _inverted = inverted; }

protected:
    void drawSubtree(DrawList& list, const DrawState& state) override;

private:
    Handle<Node> _stencil;
    std::optional<float> _alphaThreshold;
    bool _inverted = false;
};

}  // namespace engine
