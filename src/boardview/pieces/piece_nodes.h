#pragma once

#include <unordered_map>

#include "boardview/pieces/base_node.h"

namespace board {
class Grid;
}

namespace boardview {

/// The nodes of the pieces on a board, by id.
class PieceNodes {
public:
    explicit PieceNodes(const BoardLayers& layers) : _layers(layers) {}

    /// Null for a piece that has gone or is not drawn, or whose node is no T.
    template <class T = BaseNode>
    T* find(board::PieceId id) const {
        const auto found = _nodes.find(id);
        return found == _nodes.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    /// Null for a piece that is not drawn.
    BaseNode* add(const board::Piece& piece);
    /// Forgets the piece, and answers its node for the caller to end.
    BaseNode* release(board::PieceId id);
    /// A second node for the piece, which the caller ends.
    BaseNode* clone(const board::Piece& piece) const;

    /// Starts afresh with the pieces of the grid.
    void rebuild(const board::Grid& grid);
    /// Puts every node where its piece is, and shows those of the cells in `shown`.
    void follow(const board::Grid& grid, board::Area shown);
    /// Gives all drawings back to their pools.
    void clear();

private:
    using Nodes = std::unordered_map<board::PieceId, Handle<BaseNode>>;

    void followClone(const board::Piece& piece, const Node& original);
    void dropClone(board::PieceId id);

    const BoardLayers& _layers;
    Nodes _nodes;
    /// The doubles that sink into portals.
    Nodes _clones;
};

}  // namespace boardview
