/*
 * Keeps a map from piece id to node, and another for the doubles. The object layer holds the nodes
 * and the maps only point at them through handles, which are tested before use. A released node is
 * in neither map, so follow no longer moves it and clear does not end it.
 */
#include "boardview/pieces/piece_nodes.h"

#include "board/grid/grid.h"
#include "boardview/pieces/base_node_manager.h"

namespace boardview {

BaseNode* PieceNodes::clone(const board::Piece& piece) const {
    auto node = baseNodeManager::getBaseNodeByType(piece, _layers);
    return node ? &_layers.objectLayer.addChild(std::move(node), objZorder) : nullptr;
}

BaseNode* PieceNodes::add(const board::Piece& piece) {
    BaseNode* node = clone(piece);
    if (node) _nodes[piece.id] = node;
    return node;
}

BaseNode* PieceNodes::release(board::PieceId id) {
    // Looked up before the erase, which would lose the handle.
    BaseNode* node = find(id);
    _nodes.erase(id);
    dropClone(id);
    return node;
}

void PieceNodes::rebuild(const board::Grid& grid) {
    clear();
    for (const board::Cell cell : grid.total()) {
        if (const auto& slot = grid.getObjInfo(cell); slot.notNULL()) add(slot);
    }
}

void PieceNodes::follow(const board::Grid& grid, board::Area shown) {
    for (const board::Cell cell : grid.total()) {
        const auto& slot = grid.getObjInfo(cell);
        BaseNode* node = find(slot.id);
        if (!node) continue;
        node->setVisible(shown.contains(cell));
        node->follow(toVec2(slot.position), slot.motion.has_value());
        followClone(slot, *node);
    }
}

void PieceNodes::followClone(const board::Piece& piece, const Node& original) {
    if (!piece.clone) return dropClone(piece.id);
    Handle<BaseNode>& twin = _clones[piece.id];
    // The double is made the first time that the piece is seen with one, and only moved after
    // that.
    if (!twin) twin = clone(piece);
    twin->setPosition(toVec2(*piece.clone));
    twin->setVisible(original.isVisible());
}

void PieceNodes::dropClone(board::PieceId id) {
    // The entry goes whether or not its node is still there.
    if (const auto entry = _clones.extract(id); entry && entry.mapped()) entry.mapped()->recycle();
}

void PieceNodes::clear() {
    for (Nodes* nodes : {&_nodes, &_clones}) {
        for (const auto& [id, node] : *nodes) {
            if (node) node->recycle();
        }
        nodes->clear();
    }
}

}  // namespace boardview
