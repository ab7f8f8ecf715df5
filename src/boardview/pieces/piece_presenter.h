/*
 * Turns the events that the game model reports about pieces into movements of the nodes in
 * PieceNodes and effects on the board's layers. The logic layer builds it over its own nodes and
 * layers and gives it to the model as the piece listener. The same layer calls press() directly,
 * outside the listener interface, and passes none for a cell that cannot be swapped.
 */
#pragma once

#include <vector>

#include "board/listeners/piece_listener.h"
#include "boardview/pieces/piece_nodes.h"

namespace boardview {

/// Plays what happens to each piece on its node.
class PiecePresenter final : public board::PieceListener {
public:
    // Both are kept by reference, so they must outlive the presenter.
    PiecePresenter(PieceNodes& nodes, const BoardLayers& layers) : _nodes(nodes), _layers(layers) {}

    /// The piece under the player's finger, or none.
    void press(board::PieceId id);

    void pieceAdded(const board::Piece& piece, board::Arrival arrival) override;
    void pieceRemoved(const board::Piece& piece, board::Departure departure) override;
    void pieceHit(const board::Piece& piece) override;
    void hatComingOff(const board::Piece& piece) override;
    void arrowTypeChanged(const board::Piece& piece, bool shine, bool withSound) override;
    void pieceLanded(const board::Piece& piece) override;
    void pieceStruggles(const board::Piece& piece) override;
    void balloonCounted(const board::Piece& piece) override;
    void becameDeer(const board::Piece& piece) override;
    void fishShakes(const board::Piece& piece) override;
    void hintShown(std::span<const board::PieceId> pieces) override;
    void hintStopped() override;
    void swapped(board::PieceMove dragged, board::PieceMove other) override;
    void swappedBack(board::PieceMove dragged, board::PieceMove other) override;
    void swapBlocked(board::PieceMove dragged, board::PieceMove other) override;
    void reArranged(std::span<const board::PieceMove> moves) override;
    void ratJumps(board::PieceMove rat, board::PieceMove displaced) override;
    void deerJumps(const board::Piece& piece, bool runsOff) override;
    void deerMoved(std::span<const board::PieceMove> moves) override;
    void hamsterHides(const board::Piece& piece) override;
    void hamsterShows(const board::Piece& piece) override;
    void catStoneBursts(const board::Piece& piece) override;

private:
    void slide(const board::PieceMove& move, float wait, float seconds);
    void growFromCloud(BaseNode& node);
    void floatAway(BaseNode& node);

    PieceNodes& _nodes;
    const BoardLayers& _layers;
    // hintStopped() is told no pieces, so the ids from hintShown() are kept here. Unlike pointers
    // to nodes, ids cannot dangle when a piece goes.
    std::vector<board::PieceId> _hinted;
    board::PieceId _pressed = board::PieceId::none;
    bool _cloudPuffsOddly = false;
};

}  // namespace boardview
