/*
 * Moves, bounces and ends the node of a piece. The node carries place and travel, and the body
 * inside it carries the drawing and its bounces, so the two kinds of motion run side by side.
 * Content is replaced as a whole: showArmature and showIcon first drop the old one, and recycle
 * drops it before the node leaves its parent.
 */
#include "boardview/pieces/base_node.h"

#include "boardview/motion/recipes.h"
#include "boardview/pieces/base_node_manager.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "res/hud.h"

namespace boardview {
namespace {

constexpr int kTravelTag = 1;
constexpr float kSquashTime = 0.08F;
constexpr float kShrinkTime = 0.1F;

}  // namespace

BaseNode::BaseNode(const board::Piece& piece, const BoardLayers& layers)
    : _type(piece.type), _layers(layers), _body(add()), _flashesOddly(static_cast<unsigned>(piece.id) % 2 != 0) {
    setPosition(toVec2(piece.position));
    // Both levels pass opacity on, so a fade run on the node reaches the drawing.
    setCascadeOpacity(true);
    _body.setCascadeOpacity(true);
}

void BaseNode::bounce(const Action& action) {
    _body.stopAllActions();
    _body.run(action);
}

void BaseNode::playJump() {
    bounce(actionModel::getLandingAction());
}

void BaseNode::travel(const Action& action) {
    stopAction(kTravelTag);
    run(action, kTravelTag);
}

void BaseNode::travelAbove(const Action& action) {
    setZOrder(liftedZorder);
    // Untagged, so the node drops back to its usual level even if another travel replaces this
    // one.
    run(act::after(static_cast<float>(action.duration()), [this] { setZOrder(objZorder); }));
    travel(action);
}

void BaseNode::follow(Vec2 point, bool falling) {
    if (point == position()) return;
    if (falling) stopAction(kTravelTag);
    if (!hasAction(kTravelTag)) setPosition(point);
}

void BaseNode::playEliminationAnimation() {
    playSingleEffect();
    // The node waits 0.08 seconds and shrinks for 0.1, so it ends 0.18 seconds after the flash.
    recycleAfter(act::sequence(act::delay(kSquashTime), act::easeIn(act::scaleTo(kShrinkTime, 0))));
}

void BaseNode::playSingleEffect() {
    _layers.flash(_flashesOddly ? Obs::backeffect1 : Obs::backeffect2, position());
    _layers.burst(res::particle::pieceBurst, position()).setColor(baseNodeManager::getColorByType(_type));
}

void BaseNode::recycle() {
    dropContent();
    removeFromParent();
}

void BaseNode::recycleAfter(const Action& action) {
    run(act::sequence(action, act::call([this] { recycle(); })));
}

Animation& BaseNode::showArmature(Obs id) {
    dropContent();
    _armature = &services().armatureManager.createArmature(id, {}, 0, _body);
    return *_armature;
}

void BaseNode::showIcon(Obs id) {
    dropContent();
    ObjectManager::addIcon(_body, id);
}

void BaseNode::dropContent() {
    // Setting the pointer to null keeps the same armature from going back to the pool twice.
    if (_armature) services().armatureManager.recycleArmature(*std::exchange(_armature, nullptr));
    _body.removeAllChildren();
}

}  // namespace boardview
