#pragma once

#include <map>
#include <vector>

#include "board/listeners/cell_listener.h"
#include "boardview/overlays/grid_node.h"

namespace board {
class GameModel;
}

namespace boardview {

class PieceNodes;

/// Shows the overlays, fences and belts of a board, and plays what happens to them.
/// What concerns the board as a whole is left to a subclass.
class CellPresenter : public board::CellListener {
public:
    CellPresenter(const board::GameModel& model, const BoardLayers& layers, PieceNodes& pieces)
        : _model(model), _layers(layers), _pieces(pieces) {}

    /// Starts afresh with what the grid holds.
    void rebuildCells();
    /// Hides what lies outside `area`.
    void showCells(board::Area area);

    void bubblePopped(board::Cell cell, int layersLeft) override;
    void waterFlooded(board::Cell cell) override;
    void netRemoved(board::Cell cell) override;
    void fenceHit(board::Edge edge, int hitsLeft) override;
    void webSpread(board::Cell cell, board::Cell from) override;
    void spiderArrived(board::Cell cell) override;
    void spiderLeft(board::Cell cell) override;
    void webRemoved(board::Cell cell) override;
    void swampCaught(board::Cell cell) override;
    void swampHalfSunk(board::Cell cell) override;
    void swampSwallows(board::Cell cell) override;
    void swampReleased(board::Cell cell) override;
    void octopusHit(board::Cell anchor, int hitsLeft) override;
    void octopusFlies(board::Cell anchor) override;
    void octopusRemoved(board::Cell anchor) override;
    void poolFilled(board::Cell anchor) override;
    void poolRemoved(board::Cell anchor) override;
    void beltsMoved(std::span<const board::BeltMove> moves) override;

private:
    using OverlayNodes = std::map<std::pair<board::Cell, Obs>, Handle<GridNode>>;

    template <class T>
    T* find(board::Cell cell, Obs kind) const;
    /// As find, and forgets the node, which is about to end.
    template <class T>
    T* take(board::Cell cell, Obs kind);
    GridNode* addOverlay(board::Cell cell, Obs kind);
    void addFence(board::Edge edge, int hitsLeft);
    void carryOverlay(const board::BeltMove& move, Obs kind, GridNode& node);
    void carryPiece(const board::BeltMove& move);
    Vec2 beltStep(board::Cell cell) const;

    const board::GameModel& _model;
    const BoardLayers& _layers;
    PieceNodes& _pieces;
    OverlayNodes _overlays;
    /// By the cell and the uprightness of their edge.
    std::map<std::pair<board::Cell, bool>, Handle<Node>> _fences;
    std::map<board::Cell, Handle<Animation>> _belts;
};

}  // namespace boardview
