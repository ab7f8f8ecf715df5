#pragma once

#include "boardview/pieces/base_node.h"

namespace boardview {

/// Up to three layers of ice, with or without a fish in them.
class FishNode : public BaseNode {
public:
    FishNode(const board::Piece& piece, const BoardLayers& layers);

    /// Breaks the outermost layer.
    void playHit(int count) override;
    void playEliminationAnimation() override;
    void shake();

private:
    void setState(int layerCount);

    Animation& _core;
    Handle<Node> _fish;
    Handle<Node> _outerLayer;
};

}  // namespace boardview
