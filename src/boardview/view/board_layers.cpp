/*
 * Places pooled animations and particle effects in the animation layer, converting the point first
 * because that layer does not scroll with the board.
 */
#include "boardview/view/board_layers.h"

#include "boardview/services.h"

namespace boardview {

Animation& BoardLayers::flash(Obs id, Vec2 point, int z) const {
    return services().armatureManager.playOnce(id, getConvertP(point), z, animationLayer);
}

engine::ParticleSystem& BoardLayers::burst(std::string_view particles, Vec2 point) const {
    return services().particleManager.createParticle(particles, getConvertP(point), burstZorder, animationLayer);
}

}  // namespace boardview
