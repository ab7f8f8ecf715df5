#pragma once

#include "boardview/overlays/grid_node.h"

namespace boardview {

// The overlays of 2 x 2 cells. Their nodes stand in the middle of the block.

class PoolGridNode : public GridNode {
public:
    PoolGridNode(board::Cell anchor, const BoardLayers& layers, int count);

    void playChangeToWetPool();
    /// Shrinks away, and the node ends.
    void playRemove();
};

/// An octopus that loses an arm with each hit, and the gem that it sits on.
class OctopusNode : public GridNode {
public:
    OctopusNode(board::Cell anchor, const BoardLayers& layers, int count);

    void playHit(int count);
    /// It flees and its gem bursts, both above the board. The node is left empty.
    void playOctopusFly();

private:
    void lift(Node& part) const;

    Handle<Animation> _diamond;
    Handle<Animation> _octopus;
};

}  // namespace boardview
