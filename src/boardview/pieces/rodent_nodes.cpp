/*
 * Animates two kinds of piece that change form as their count of hits drops. HamsterNode keeps the
 * count on show apart from the real one and steps towards it, so that its end waits for the steps
 * before it. RatNode keeps a single count and restarts at each hit that leaves some.
 */
#include "boardview/pieces/rodent_nodes.h"

#include "board/timing.h"
#include "boardview/motion/function_model.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "res/board.h"
#include "res/hud.h"

namespace boardview {
namespace {

namespace timing = board::timing;

constexpr int kMostHits = 3;
constexpr float kRatJumpHeight = 20;

/// The three forms of a kind are numbered in a row, from the one with the most hits left.
Obs formOf(Obs strongest, int count) {
    // A count of 3 gives offset 0, 2 gives 1 and 1 gives 2; the clamp keeps 0 or 5 within the
    // three forms.
    return core::offset(strongest, kMostHits - std::clamp(count, 1, kMostHits));
}

}  // namespace

HamsterNode::HamsterNode(const board::Piece& piece, const BoardLayers& layers)
    : BaseNode(piece, layers), _count(piece.count), _shownCount(piece.count) {
    showForm();
}

void HamsterNode::showForm() {
    playOutOfStep(showArmature(formOf(Obs::hamster1, _shownCount)), "daiji");
}

void HamsterNode::playHit(int count) {
    _count = count;
    // A step under way picks up the new count in finishStep(). From 3 on show, a hit that leaves 1
    // plays two steps, 3 to 2 and 2 to 1.
    if (!_isStepping) playCount();
}

void HamsterNode::playEliminationAnimation() {
    playHit(0);
}

void HamsterNode::playCount() {
    _isStepping = true;
    atFrameEvent(armature(), "xiaochu", [] { playSound(AudioType::hameli); });
    playThen(armature(), "shengji", [this] { finishStep(); });
}

void HamsterNode::finishStep() {
    _isStepping = false;
    if (--_shownCount <= 0) {
        playSound(AudioType::hameli);
        layers().burst(res::particle::hameli, position());
        recycle();
        return;
    }
    showForm();
    if (_shownCount > _count) playCount();
}

void HamsterNode::playHideAnimation() {
    // If the flag stayed set, a later playHit() would store its count but start no step.
    _isStepping = false;
    _shownCount = _count;
    playOnly(showArmature(formOf(Obs::hamster1, _count)), "ru");
}

void HamsterNode::playShowAnimation() {
    playThen(armature(), "chu", "daiji");
}

RatNode::RatNode(const board::Piece& piece, const BoardLayers& layers) : BaseNode(piece, layers), _count(piece.count) {
    showForm(_count);
}

void RatNode::showForm(int count) {
    playOutOfStep(showArmature(formOf(Obs::rat1, count)), "daiji");
}

void RatNode::playHit(int count) {
    if (count <= 0) return;
    layers().burst(res::particle::pgy, position());
    // The form from before the hit plays the movement: going from 3 to 2, rat1 plays and rat2 then
    // idles.
    showForm(std::exchange(_count, count));
    playAndIdle("shengji");
}

void RatNode::playAndIdle(std::string_view movement) {
    playThen(armature(), movement, [this] { showForm(_count); });
}

void RatNode::playEliminationAnimation() {
    // Runs in the animation layer, so it does not depend on this node, which is recycled at once.
    services().spineModel.playOnce(res::anim::SPINE_PGY_XIAOCHU, layers().getConvertP(position()), flashZorder,
                                   layers().animationLayer);
    recycle();
}

void RatNode::jumpTo(Vec2 destination) {
    showForm(_count);
    playOnly(armature(), "qitiao");
    travelAbove(act::sequence(act::after(timing::kRatTakeOff, [this] { playOnly(armature(), "piao"); }),
                              act::jumpTo(timing::kRatJump, destination, kRatJumpHeight),
                              act::call([this] { playAndIdle("luodi"); })));
}

}  // namespace boardview
