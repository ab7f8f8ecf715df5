#pragma once

#include "boardview/pieces/base_node.h"

namespace boardview {

/// A piece that is just its icon: a carrot, a cloud or a coin.
class IconNode : public BaseNode {
public:
    IconNode(const board::Piece& piece, const BoardLayers& layers);
};

/// Loses a ring of leaves with each hit.
class CabbageNode : public BaseNode {
public:
    CabbageNode(const board::Piece& piece, const BoardLayers& layers);

    void playHit(int count) override;
};

/// Lights up hit by hit until it is charged.
class CatstoneNode : public BaseNode {
public:
    CatstoneNode(const board::Piece& piece, const BoardLayers& layers);

    void playHit(int count) override;
    /// It throws its cats and goes dark again.
    void playSmoke();

private:
    void setCount(int count);
    engine::ParticleSystem& puff(float height);

    int _count = 0;
};

/// Grass, or the bottle that it grows from.
class GrassNode : public BaseNode {
public:
    GrassNode(const board::Piece& piece, const BoardLayers& layers);

    /// It heaves as it spreads.
    void playSpread();

protected:
    void playSingleEffect() override;

private:
    bool _isBottle;
};

}  // namespace boardview
