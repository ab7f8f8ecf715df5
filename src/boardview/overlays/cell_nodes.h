#pragma once

#include "boardview/overlays/grid_node.h"

namespace boardview {

class BubbleNode : public GridNode {
public:
    BubbleNode(board::Cell cell, const BoardLayers& layers, int count);

    /// Pops down to `count` layers; at 0 the node ends.
    void pop(int count);

private:
    void setCount(int count);

    Animation& _picture;
};

class WaterNode : public GridNode {
public:
    WaterNode(board::Cell cell, const BoardLayers& layers, bool wet);

    void flood();

private:
    void showWet();

    Sprite& _picture;
};

class NetNode : public GridNode {
public:
    NetNode(board::Cell cell, const BoardLayers& layers);

    /// Tears, and the node ends.
    void tear();
};

/// A web on the ground, and the spider over the piece.
class SpiderNode : public GridNode {
public:
    SpiderNode(board::Cell cell, const BoardLayers& layers, int count);

    /// The new web slides in from a neighbour.
    void playExpand(board::Cell from, board::Cell to);
    void showSpider();
    void dropSpider();
    /// The web breaks, and the node ends.
    void playEli();

private:
    Animation& _web;
    Handle<Animation> _spider;
};

/// The bog, and the mud that climbs up a caught piece.
class SwampNode : public GridNode {
public:
    SwampNode(board::Cell cell, const BoardLayers& layers, board::Swamp state, board::SwampTile tile);

    void playCatch();
    void playHalfSink();
    void playSink();
    void release();

private:
    Animation& _mud;
};

/// The picture of one cell of a conveyor belt, as a new child of the object layer.
Animation& addStreakSprite(board::Cell cell, board::Direction moveDir, board::BeltCorner corner,
                           const BoardLayers& layers);

}  // namespace boardview
