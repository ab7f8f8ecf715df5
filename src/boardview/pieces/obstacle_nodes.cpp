/*
 * Draws icons, cabbages, cat stones and grass. Cabbage and cat stone turn a count into the name of
 * a movement, once when built and again when hit, where a step usually plays first and leads into
 * the movement for the new count. Grass settles at construction whether it is a bottle and keeps
 * that for life.
 */
#include "boardview/pieces/obstacle_nodes.h"

#include <fmt/format.h>

#include "boardview/motion/function_model.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "res/hud.h"

namespace boardview {
namespace {

constexpr int kMostLeaves = 5;
/// A cat stone's smoke starts this far above it and rises as far again. On the first step it waits for the stone to
/// open up.
constexpr float kSmokeHeight = 24;
constexpr float kSmokeRise = 0.3F;
constexpr float kFirstStepSmokeWait = 0.4F;
constexpr float kBurstSmokeHeight = 15;

/// The stages count up from the fullest cabbage.
int cabbageStage(int count) {
    // A count of 5 is stage 1 and a count of 1 is stage 5; the clamp keeps 0 at stage 5 and 7 at
    // stage 1.
    return kMostLeaves + 1 - std::clamp(count, 1, kMostLeaves);
}

std::string cabbageIdle(int count) {
    return fmt::format("daiji_{}", cabbageStage(count));
}

}  // namespace

IconNode::IconNode(const board::Piece& piece, const BoardLayers& layers) : BaseNode(piece, layers) {
    showIcon(piece.type);
}

CabbageNode::CabbageNode(const board::Piece& piece, const BoardLayers& layers) : BaseNode(piece, layers) {
    playOutOfStep(showArmature(Obs::cabbage), cabbageIdle(piece.count));
}

void CabbageNode::playHit(int count) {
    playSound(AudioType::flower);
    layers().burst(res::particle::lizi, position());
    // The stage for count + 1 is the one before the hit: with 3 left, shengji_2 plays and then
    // daiji_3. At 0 there is no next stage to show.
    if (count > 0) playThen(armature(), fmt::format("shengji_{}", cabbageStage(count + 1)), cabbageIdle(count));
}

CatstoneNode::CatstoneNode(const board::Piece& piece, const BoardLayers& layers) : BaseNode(piece, layers) {
    showArmature(Obs::catstone);
    setCount(piece.count);
}

void CatstoneNode::setCount(int count) {
    _count = count;
    if (count >= board::kCatStoneFull) {
        playOnly(armature(), "daiji1");
    } else if (count == board::kCatStoneCharged) {
        playOnly(armature(), "xuli");
    } else if (count == board::kCatStoneFull - 1) {
        playThen(armature(), "shengji1", "daiji10");
    } else {
        playThen(armature(), "shengji2", "daiji3");
    }
}

void CatstoneNode::playHit(int count) {
    playSound(AudioType::catstoneEli);
    // A hit that leaves the count as it was is only heard; without this the step would play over
    // again.
    if (count == _count) return;
    const float wait = count == board::kCatStoneFull - 1 ? kFirstStepSmokeWait : 0;
    run(act::after(wait, [this] { puff(kSmokeHeight).run(act::moveBy(kSmokeRise, {0, kSmokeHeight})); }));
    setCount(count);
}

void CatstoneNode::playSmoke() {
    // Set directly, since setCount would play daiji1 at once in place of the burst; the next hit
    // is then compared with a full stone.
    _count = board::kCatStoneFull;
    playThen(armature(), "pengfa3", [this] {
        puff(kBurstSmokeHeight);
        playThen(armature(), "shengji3", "daiji1");
    });
}

engine::ParticleSystem& CatstoneNode::puff(float height) {
    return layers().burst(res::particle::smoke, position() + Vec2{0, height});
}

GrassNode::GrassNode(const board::Piece& piece, const BoardLayers& layers)
    : BaseNode(piece, layers), _isBottle(piece.count >= board::kGrassBottle) {
    Animation& content = showArmature(_isBottle ? Obs::grassbottle : Obs::grass);
    // Grass stands still; only the clod in its bottle bobs.
    if (_isBottle) playOutOfStep(content, "daiji");
}

void GrassNode::playSpread() {
    if (_isBottle) {
        playThen(armature(), "start", "daiji");
    } else {
        playOnly(armature(), "start");
    }
}

void GrassNode::playSingleEffect() {
    playSound(AudioType::mud);
    layers().flash(Obs::grassEli, position());
}

}  // namespace boardview
