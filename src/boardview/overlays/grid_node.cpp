/*
 * Gives every overlay node its common ground and picks the node class for each kind of overlay. A
 * node sits in the object layer at a depth chosen by the factory, and gets a second node there
 * only when a subclass first asks for its upper part. The shared calls then drive both, so users
 * should move, fade, hide and end an overlay through them and not through the plain node calls.
 */
#include "boardview/overlays/grid_node.h"

#include "boardview/overlays/block_nodes.h"
#include "boardview/overlays/cell_nodes.h"
#include "boardview/registries/armature_manager.h"
#include "engine/animation/animation.h"

namespace boardview {
namespace {

template <class T, class... State>
GridNode* addIf(bool present, int z, board::Cell cell, const BoardLayers& layers, const State&... state) {
    // The node is built only if the overlay is present, and the layer it is added to holds it.
    return present ? &layers.objectLayer.addAt<T>(z, cell, layers, state...) : nullptr;
}

template <class T>
GridNode* addBlock(const std::optional<board::Block>& block, int z, board::Cell cell, const BoardLayers& layers) {
    // The other three cells of the block know it too, but only the anchor passes, so a block gets
    // one node.
    return block ? addIf<T>(block->anchor == cell, z, cell, layers, block->count) : nullptr;
}

}  // namespace

GridNode::GridNode(board::Cell cell, const BoardLayers& layers) : _layers(layers) {
    setPosition(placeOf(cell));
    setCascadeOpacity(true);
}

Node& GridNode::upperPart() {
    if (!_upperPart) {
        // A child would be drawn at this node's depth, so the part is added to the layer itself
        // and has to copy the position.
        _upperPart = &_layers.objectLayer.addAt(netZorder);
        _upperPart->setPosition(position());
        _upperPart->setCascadeOpacity(true);
    }
    return *_upperPart;
}

Animation& GridNode::addArmature(Node& part, Obs id) {
    return part.addChild(ArmatureManager::getArmatureWithNoRecycle(id));
}

void GridNode::playCommonAction(const Action& action) {
    // Both parts run the action separately, so one that ends in removeSelf removes each of them.
    run(action);
    if (_upperPart) _upperPart->run(action);
}

void GridNode::setNewPosition(Vec2 position) {
    setPosition(position);
    if (_upperPart) _upperPart->setPosition(position);
}

void GridNode::setGridOpacity(float opacity) {
    setOpacity(opacity);
    if (_upperPart) _upperPart->setOpacity(opacity);
}

void GridNode::setGridVisible(bool visible) {
    setVisible(visible);
    if (_upperPart) _upperPart->setVisible(visible);
}

void GridNode::remove() {
    // The upper part is not a child and would outlive the node. It goes first, as no member may be
    // touched once the node itself has been removed.
    if (_upperPart) _upperPart->removeFromParent();
    removeFromParent();
}

GridNode* getGridNodeByType(Obs kind, board::Cell cell, const board::Overlays& overlays, const BoardLayers& layers) {
    switch (kind) {
        case Obs::bubble: return addIf<BubbleNode>(overlays.bubble > 0, bubbleZorder, cell, layers, overlays.bubble);
        case Obs::water: {
            // Wet and dry water lie at different depths; flood makes the same change on a living
            // node.
            const bool wet = overlays.water == board::Water::wet;
            return addIf<WaterNode>(overlays.water != board::Water::none, wet ? waterZorder : streakZorder, cell,
                                    layers, wet);
        }
        case Obs::spidernet: return addIf<NetNode>(overlays.spidernet, netZorder, cell, layers);
        case Obs::spidernetwhite:
            return addIf<SpiderNode>(overlays.spidernetwhite > 0, spiderBackZorder, cell, layers,
                                     overlays.spidernetwhite);
        case Obs::swamp:
            return addIf<SwampNode>(overlays.hasSwamp(), bubbleZorder, cell, layers, overlays.swamp,
                                    overlays.swampTile);
        case Obs::pool: return addBlock<PoolGridNode>(overlays.pool, bubbleZorder, cell, layers);
        case Obs::octopus: return addBlock<OctopusNode>(overlays.octopus, squareZorder, cell, layers);
        default: return nullptr;
    }
}

}  // namespace boardview
