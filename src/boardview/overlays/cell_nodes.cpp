/*
 * Draws the overlays of single cells and the pictures of conveyor belts. Each overlay node builds
 * its look from the state it is given, then changes it through calls that play a movement, a burst
 * or a flash. What must cover a piece, the spider and the mud, goes into the upper part; the rest
 * hangs in the node itself. Belts are plain children of the object layer, placed and turned once.
 */
#include "boardview/overlays/cell_nodes.h"

#include <fmt/format.h>

#include "boardview/motion/function_model.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/scene/sprite.h"
#include "res/board.h"
#include "res/hud.h"
#include "ui/services.h"

namespace boardview {
namespace {

using board::Direction;

constexpr int kMostBubbleLayers = 3;
constexpr float kWebSlideTime = 0.3F;
constexpr float kNetFadeTime = 0.5F;
constexpr float kSwampScale = 1.08F;
constexpr float kRightAngle = 90;

/// The vertical movements are named for the side that the web comes from.
std::string_view expandMovement(board::Cell step) {
    // A step of (0, -1) gives "up", the side the web came from, while (-1, 0) gives "left", the
    // way it goes.
    if (step.y != 0) return step.y < 0 ? "up" : "down";
    return step.x < 0 ? "left" : "right";
}

Obs swampIcon(board::SwampTile::Shape shape) {
    using Shape = board::SwampTile::Shape;
    // The shapes from `side` on map to consecutive icons from swamp1, so both enums must keep the
    // same order: `side` gives swamp1, the next shape the icon after it.
    return shape == Shape::single ? Obs::swamp
                                  : core::offset(Obs::swamp1, static_cast<int>(shape) - static_cast<int>(Shape::side));
}

}  // namespace

BubbleNode::BubbleNode(board::Cell cell, const BoardLayers& layers, int count)
    : GridNode(cell, layers), _picture(addArmature(*this, Obs::bubble)) {
    setCount(count);
}

void BubbleNode::setCount(int count) {
    // More than three layers look like three, so popping from 5 to 4 changes no picture.
    _picture.play(fmt::format("stay{}", std::min(count, kMostBubbleLayers)));
}

void BubbleNode::pop(int count) {
    playSound(AudioType::ice);
    layers().burst(res::particle::bubbleEffect, position());
    if (count > 0) {
        setCount(count);
    } else {
        remove();
    }
}

WaterNode::WaterNode(board::Cell cell, const BoardLayers& layers, bool wet)
    : GridNode(cell, layers), _picture(ObjectManager::addIcon(*this, Obs::water)) {
    if (wet) showWet();
}

void WaterNode::showWet() {
    _picture.setPicture(res::WATER2);
    _picture.setShader(ui::services().shaderManager.getGLProgram(ui::ShaderKey::water));
}

void WaterNode::flood() {
    showWet();
    // Dry water is added at the belts' depth; once wet it takes the depth that getGridNodeByType
    // gives to water that starts out wet.
    setZOrder(waterZorder);
    layers().burst(res::particle::rock, position());
}

NetNode::NetNode(board::Cell cell, const BoardLayers& layers) : GridNode(cell, layers) {
    ObjectManager::addIcon(*this, Obs::spidernet);
}

void NetNode::tear() {
    playSound(AudioType::cirrus);
    layers().flash(Obs::netEli, position());
    // The fade reaches the icon because the base class turns on cascading opacity.
    run(act::sequence(act::fadeOut(kNetFadeTime), act::removeSelf()));
}

SpiderNode::SpiderNode(board::Cell cell, const BoardLayers& layers, int count)
    : GridNode(cell, layers), _web(addArmature(*this, Obs::spidernetwhite)) {
    // Below this count there is a web alone, and the handle stays empty until showSpider fills it.
    if (count >= board::kWebWithSpider) _spider = &addArmature(upperPart(), Obs::spidernetwhiteup);
}

void SpiderNode::playExpand(board::Cell from, board::Cell to) {
    // The node was built in its final cell, so it is first put back on the neighbour and then
    // slides home.
    setPosition(placeOf(from));
    run(act::moveTo(kWebSlideTime, placeOf(to)));
    _web.play(expandMovement(to - from));
}

void SpiderNode::showSpider() {
    if (!_spider) _spider = &addArmature(upperPart(), Obs::spidernetwhiteup);
    playThen(*_spider, "chuxian", "daiji");
}

void SpiderNode::dropSpider() {
    // The handle is emptied before the exit plays, so a spider that arrives meanwhile gets an
    // animation of its own.
    if (const auto spider = std::exchange(_spider, {})) playAndRemove(*spider, "xiaochu");
}

void SpiderNode::playEli() {
    layers().burst(res::particle::zhizhudi, position());
    remove();
}

SwampNode::SwampNode(board::Cell cell, const BoardLayers& layers, board::Swamp state, board::SwampTile tile)
    : GridNode(cell, layers), _mud(addArmature(upperPart(), Obs::swampSwallow)) {
    Sprite& bog = ObjectManager::addIcon(*this, swampIcon(tile.shape));
    bog.setScale(kSwampScale);
    bog.setRotation(static_cast<float>(tile.rotation));
    // In other states the mud keeps the movement that addArmature started.
    if (state == board::Swamp::caught) _mud.play("daiji");
    if (state == board::Swamp::halfSunk) _mud.play("yiban");
}

void SwampNode::playCatch() {
    playSound(AudioType::swampRemo);
    playOnly(_mud, "daiji");
}

void SwampNode::playHalfSink() {
    playSound(AudioType::swampRemo);
    playOnly(_mud, "yiban");
}

void SwampNode::playSink() {
    playSound(AudioType::swampRemo);
    playThen(_mud, "tun", "hidden");
}

void SwampNode::release() {
    playSound(AudioType::swampSink);
    playOnly(_mud, "hidden");
    layers().flash(Obs::swampRemove, position());
}

Animation& addStreakSprite(board::Cell cell, Direction moveDir, board::BeltCorner corner, const BoardLayers& layers) {
    const bool bends = corner != board::BeltCorner::straight;
    auto& belt = layers.objectLayer.addChild(ArmatureManager::getArmatureWithNoRecycle(bends ? Obs::csd2 : Obs::csd1),
                                             streakZorder);
    belt.setPosition(placeOf(cell));
    const board::Cell step = board::getDiffByDir(moveDir);
    // The bent picture is flipped for a falling corner on a horizontal step and for the other
    // corner on a vertical one.
    const bool mirrored = bends && (corner == board::BeltCorner::falling) == (step.x != 0);
    if (mirrored) belt.setScaleY(-1);
    const float bend = mirrored ? kRightAngle : -kRightAngle;
    // A straight belt just follows its heading. A bent one turns a further 90 degrees, positive
    // when flipped and negative when not, because the flip reverses the bend.
    belt.setRotation(headingOf(placeOf(step)) + (bends ? bend : 0));
    return belt;
}

}  // namespace boardview
