#pragma once

#include <map>

#include "board/listeners/effect_listener.h"
#include "boardview/view/board_layers.h"

namespace boardview {

class PieceNodes;

/// The effects that stay on the board: blasts, colour bombs, thrown things and the shovel.
class BlastEffects : public board::EffectListener {
public:
    BlastEffects(const BoardLayers& layers, PieceNodes& pieces) : _layers(layers), _pieces(pieces) {}

    void playSound(AudioType sound) override;
    void lineBlast(board::Cell cell, board::ArrowType line) override;
    void circleBlast(board::Cell cell, int factor) override;
    void lineAndLineBlast(board::Cell cell) override;
    void crossAndLineBlast(board::Cell cell, Obs colour, bool turned) override;
    void piecesCovered(std::span<const board::PieceId> pieces, bool covered) override;
    void doubleBombBlast(const board::Piece& first, const board::Piece& second) override;
    void colourBombStarted(board::PieceId bomb) override;
    void colourBombLinked(board::PieceId bomb, board::PieceId piece) override;
    void colourBombFinished(board::PieceId bomb) override;
    void mudThrown(const board::Piece& grass, const board::Piece& victim) override;
    void catThrown(board::Cell from, board::Cell to) override;
    void shovelDigs(board::Cell cell) override;

protected:
    const BoardLayers& layers() const { return _layers; }

private:
    void runLineEffect(Obs id, board::Cell cell, bool vertical);

    const BoardLayers& _layers;
    PieceNodes& _pieces;
    /// What holds the glow and the links of each colour bomb at work.
    std::map<board::PieceId, Handle<Node>> _bombEffects;
};

}  // namespace boardview
