/*
 * Both clips wrap the inherited `drawSubtree` in a clipping call of the draw list, so the node's
 * own picture is clipped along with its children.
 */
#include "engine/scene/clip.h"

#include "engine/graphics/draw_list.h"

namespace engine {

void RectClip::drawSubtree(DrawList& list, const DrawState& state) {
    list.clipToRect(state.transform.bounds(Rect::of(contentSize())), [&] { Node::drawSubtree(list, state); });
}

StencilClip::StencilClip(std::unique_ptr<Node> stencil) : _stencil(addChild(std::move(stencil))) {
    // Hidden, so that the ordinary walk over the children skips it.
    _stencil->setVisible(false);
}

void StencilClip::drawSubtree(DrawList& list, const DrawState& state) {
    const auto drawStencil = [&] {
        if (!_stencil) return;
        _stencil->setVisible(true);
        // Only the transform is passed on, so fading this node doesn't change the stencil's alpha.
        _stencil->visit(list, {state.transform});
        _stencil->setVisible(false);
    };
    list.clipToShape(drawStencil, _alphaThreshold, _inverted, [&] { Node::drawSubtree(list, state); });
}

}  // namespace engine
