/*
 * Builds and animates the overlays that fill a block of 2 x 2 cells: a pool that turns wet and
 * shrinks away, and an octopus on a gem. Both move themselves from the anchor cell, where the base
 * class puts them, to the middle of the block. The octopus shows its hits left through the
 * movement it plays, and for its exit both animations leave the node for the animation layer.
 */
#include "boardview/overlays/block_nodes.h"

#include <fmt/format.h>

#include "boardview/motion/function_model.h"
#include "boardview/registries/object_manager.h"
#include "engine/animation/animation.h"
#include "engine/scene/sprite.h"
#include "res/board.h"

namespace boardview {
namespace {

constexpr float kFleeTime = 0.5F;
constexpr float kFleeTurn = 30;
constexpr float kGemWait = 0.5F;

/// The stages count up from the unhurt octopus; that of no hits left is the beaten one.
std::string octopusMovement(int count, std::string_view kind) {
    // With all hits left the stage is 1, with none it is one past the maximum; the clamp holds
    // other counts to these two ends.
    const int stage = board::kMaxOctopusHits + 1 - std::clamp(count, 0, board::kMaxOctopusHits);
    return fmt::format("zhangyu_{}_{}", stage, kind);
}

}  // namespace

PoolGridNode::PoolGridNode(board::Cell anchor, const BoardLayers& layers, int count) : GridNode(anchor, layers) {
    setPosition(toVec2(board::centreOfBlock(anchor)));
    ObjectManager::addIcon(*this, count == board::kPoolWet ? Obs::pool1 : Obs::pool);
}

void PoolGridNode::playChangeToWetPool() {
    playSound(AudioType::waterConnect);
    Sprite& wet = ObjectManager::addIcon(*this, Obs::pool1);
    wet.setScale(0);
    wet.run(act::scaleTo(0.2F, 1));
    layers().flash(Obs::jamshine, position()).setScale(2);
}

void PoolGridNode::playRemove() {
    layers().flash(Obs::jamshine, position()).setScale(2);
    run(act::sequence(act::scaleTo(0.4F, 0), act::removeSelf()));
}

OctopusNode::OctopusNode(board::Cell anchor, const BoardLayers& layers, int count)
    : GridNode(anchor, layers),
      _diamond(add<Animation>(res::anim::baoshibaozha_play)),
      _octopus(addArmature(*this, Obs::octopus)) {
    setPosition(toVec2(board::centreOfBlock(anchor)));
    _diamond->play("daiji");
    _octopus->play(octopusMovement(count, "std"));
}

void OctopusNode::playHit(int count) {
    playSound(AudioType::octopus_eli);
    // The hit plays in the stage before it: at a count of 1 that is the "xiao" of 2 hits left,
    // then the "std" of 1.
    if (_octopus) playThen(*_octopus, octopusMovement(count + 1, "xiao"), octopusMovement(count, "std"));
}

void OctopusNode::lift(Node& part) const {
    part.reparent(layers().animationLayer, blastZorder);
    part.setPosition(layers().getConvertP(position()));
}

void OctopusNode::playOctopusFly() {
    if (!_octopus) return;
    playSound(AudioType::octopus_fly);

    // Emptying the handles makes a second flight return at once and a later hit play no movement.
    Animation& gem = *std::exchange(_diamond, {});
    lift(gem);
    atFrameEvent(gem, "baozha", [] { playSound(AudioType::octopus_explode); });
    gem.run(act::after(kGemWait, [&gem] { playAndRemove(gem, "play"); }));

    Animation& octopus = *std::exchange(_octopus, {});
    lift(octopus);
    const float reach = layers().animationLayer.width() / 2;
    // Right of the middle it flees right, by half the layer's width: at 400 of 600 it ends at 700.
    const float side = octopus.position().x > reach ? 1 : -1;
    playOnly(octopus, octopusMovement(0, "xiao"));
    octopus.run(act::rotateTo(kFleeTime, side * kFleeTurn));
    const Action flee =
        act::together(act::easeIn(act::moveBy(kFleeTime, {side * reach, reach}), 1.5F), act::scaleTo(kFleeTime, 0.1F));
    // The turn starts at once, but the flight waits for this event. The action is captured by copy
    // because the local one ends with the method.
    atFrameEvent(octopus, "move", [&octopus, flee] { octopus.run(act::sequence(flee, act::removeSelf())); });
}

}  // namespace boardview
