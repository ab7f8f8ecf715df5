#pragma once

#include "boardview/vocabulary.h"

namespace boardview {

/// The z-orders inside the object layer. Flowing water has one of its own, so that it takes a single draw call.
enum ObjectZorder : int {
    backZorder,
    streakZorder,
    waterZorder,
    bubbleZorder,
    spiderBackZorder,
    squareZorder,
    objZorder,
    /// A piece that passes over its neighbours.
    liftedZorder = 15,
    netZorder = 20,
    fenceZorder = 25,
};

/// The z-orders inside the animation layer.
enum EffectZorder : int { linkZorder = 99, flashZorder, burstZorder, blastZorder = 1000 };

/// Where the nodes of a board live.
struct BoardLayers {
    /// Scrolls with the board. Its space is that of board points.
    Node& objectLayer;
    /// Stays put, above everything. In a level its space is the screen's.
    Node& animationLayer;

    /// Where a point of the object layer lies in the animation layer.
    Vec2 getConvertP(Vec2 point) const { return objectLayer.position() + point; }
    Vec2 getConvertP(board::Cell cell) const { return getConvertP(placeOf(cell)); }

    /// Plays a pooled animation once, or a particle effect, over a point of the object layer.
    Animation& flash(Obs id, Vec2 point, int z = flashZorder) const;
    engine::ParticleSystem& burst(std::string_view particles, Vec2 point) const;
};

}  // namespace boardview
