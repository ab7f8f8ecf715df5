/*
 * Turns events of the board into sounds, effects and motions of the nodes. The handlers look a
 * node up by id and pass over a piece that has none; asking for a class such as AnimalNode passes
 * over other kinds as well. Moves between cells go through travel, so that PieceNodes::follow
 * leaves the node alone until they end or the piece falls, while changes of size run beside them.
 */
#include "boardview/pieces/piece_presenter.h"

#include "board/timing.h"
#include "boardview/motion/function_model.h"
#include "boardview/motion/recipes.h"
#include "boardview/pieces/animal_node.h"
#include "boardview/pieces/fish_node.h"
#include "boardview/pieces/obstacle_nodes.h"
#include "boardview/pieces/rodent_nodes.h"

namespace boardview {
namespace {

namespace timing = board::timing;
using board::Arrival;
using board::Departure;
using board::Piece;
using board::PieceMove;

constexpr float kFenceBump = 20;
/// The piece behind a fence only feels the bump.
constexpr float kFenceShudder = 4;
constexpr float kBalloonDrift = 20;

/// Grows in from `scale` with a little overshoot.
void popIn(Node& node, float scale) {
    node.setScale(scale);
    // From a scale above 1, such as 1.5, it shrinks into place instead.
    node.run(act::easeBackOut(act::scaleTo(0.25F, 1)));
}

}  // namespace

void PiecePresenter::press(board::PieceId id) {
    // The old node is let go before the new one is pressed, and an id without a node just ends the
    // last press.
    if (BaseNode* released = _nodes.find(std::exchange(_pressed, id))) released->setPressed(false);
    if (BaseNode* pressed = _nodes.find(id)) pressed->setPressed(true);
}

void PiecePresenter::pieceAdded(const Piece& piece, Arrival arrival) {
    BaseNode* node = _nodes.add(piece);
    // A piece that is not drawn arrives without sound or flash too.
    if (!node) return;
    if (piece.isSuper()) playSound(AudioType::fiveMatch);
    if (arrival == Arrival::fromHat) _layers.flash(Obs::hateli, node->position());
    if (arrival == Arrival::colourBomb) _layers.flash(Obs::jamshine, node->position());
    if (arrival == Arrival::fromHat || arrival == Arrival::colourBomb) popIn(*node, 0.5F);
    if (arrival == Arrival::fromCloud) growFromCloud(*node);
    if (arrival == Arrival::replaced) node->playJump();
}

void PiecePresenter::growFromCloud(BaseNode& node) {
    // The body is shrunk rather than the node, because the bounce that follows acts on the body.
    node.getBody().setScale(0.15F);
    _cloudPuffsOddly = !_cloudPuffsOddly;
    Animation& puff = _layers.flash(_cloudPuffsOddly ? Obs::cloudEli1 : Obs::cloudEli2, node.position());
    // The animal stays small until the puff reaches its dongwu event. It may have gone by then, so
    // the callback holds a handle and tests it.
    atFrameEvent(puff, "dongwu", [animal = Handle<BaseNode>(node)] {
        playSound(AudioType::cloudEli);
        if (animal) animal->bounce(actionModel::getScaleActionForChangeBall());
    });
}

void PiecePresenter::pieceRemoved(const Piece& piece, Departure departure) {
    // Released first, so that follow no longer sets its place while it leaves.
    BaseNode* node = _nodes.release(piece.id);
    if (!node) return;
    switch (departure) {
        case Departure::cleared: return node->playEliminationAnimation();
        case Departure::floatedAway: return floatAway(*node);
        case Departure::guideExit:
            // It waits 0.3 seconds, moves two cells down in 0.5 and fades in 0.2, so it is gone
            // after one second.
            return node->run(act::sequence(act::delay(0.3F), act::moveBy(0.5F, {0, -2 * board::kCellSize}),
                                           act::fadeOut(0.2F), act::removeSelf()));
        default: return node->recycle();
    }
}

void PiecePresenter::floatAway(BaseNode& node) {
    // Converted while the node is still in the object layer; after the change of parent its old
    // position would mean another place.
    const Vec2 start = _layers.getConvertP(node.position());
    const Size screen = _layers.animationLayer.contentSize();
    node.reparent(_layers.animationLayer, flashZorder);
    node.setPosition(start);
    // On a screen 640 wide, a balloon at 100 drifts 20 to the left and one at 400 drifts 20 to the
    // right, away from the middle.
    const float drift = start.x < screen.width / 2 ? -kBalloonDrift : kBalloonDrift;
    node.run(actionModel::getBalloonMoveTo(start + Vec2{drift, screen.height}));
    node.run(actionModel::getSwingAction(1, board::kCellSize));
}

void PiecePresenter::pieceHit(const Piece& piece) {
    if (BaseNode* node = _nodes.find(piece.id)) node->playHit(piece.count);
}

void PiecePresenter::hatComingOff(const Piece& piece) {
    if (auto* node = _nodes.find<AnimalNode>(piece.id)) node->playHatOff();
}

void PiecePresenter::arrowTypeChanged(const Piece& piece, bool shine, bool withSound) {
    auto* node = _nodes.find<AnimalNode>(piece.id);
    if (!node) return;
    node->refreshNode(piece);
    popIn(*node, 1.5F);
    if (shine) _layers.flash(Obs::jamshine, node->position());
    if (withSound) playSound(piece.isCross() ? AudioType::crossMatch : AudioType::fourMatch);
}

void PiecePresenter::pieceLanded(const Piece& piece) {
    playSound(AudioType::falldown);
    if (BaseNode* node = _nodes.find(piece.id)) node->playJump();
}

void PiecePresenter::pieceStruggles(const Piece& piece) {
    if (BaseNode* node = _nodes.find(piece.id)) node->playStruggleAni();
}

void PiecePresenter::balloonCounted(const Piece& piece) {
    if (auto* node = _nodes.find<AnimalNode>(piece.id)) node->setLabelCount(piece.labelCount);
}

void PiecePresenter::becameDeer(const Piece& piece) {
    if (auto* node = _nodes.find<AnimalNode>(piece.id)) node->beDeer(piece);
}

void PiecePresenter::fishShakes(const Piece& piece) {
    if (auto* node = _nodes.find<FishNode>(piece.id)) node->shake();
}

void PiecePresenter::hintShown(std::span<const board::PieceId> pieces) {
    for (const board::PieceId id : pieces) {
        _hinted.push_back(id);
        if (BaseNode* node = _nodes.find(id)) node->playTishi();
    }
}

void PiecePresenter::hintStopped() {
    // The list is emptied as it is taken, and the nodes are looked up again because a hinted piece
    // may have gone since.
    for (const board::PieceId id : std::exchange(_hinted, {})) {
        if (BaseNode* node = _nodes.find(id)) node->playNormal();
    }
}

void PiecePresenter::slide(const PieceMove& move, float wait, float seconds) {
    BaseNode* node = _nodes.find(move.id);
    // The wait is part of the travel, so follow leaves the node where it stands during the wait
    // too.
    if (node) node->travel(act::sequence(act::delay(wait), act::easeSineInOut(act::moveTo(seconds, placeOf(move.to)))));
}

void PiecePresenter::swapped(PieceMove dragged, PieceMove other) {
    slide(other, 0, timing::kSwapMove);
    if (BaseNode* node = _nodes.find(dragged.id)) {
        node->travelAbove(act::moveTo(timing::kSwapMove, placeOf(dragged.to)));
        // Untagged, so the swell to 1.35 and back runs beside the travel and is over after 0.11
        // seconds.
        node->run(act::sequence(act::scaleTo(0.05F, 1.35F), act::scaleTo(0.06F, 1)));
    }
}

void PiecePresenter::swappedBack(PieceMove dragged, PieceMove other) {
    playSound(AudioType::move);
    slide(dragged, 0, timing::kSwapMove);
    slide(other, 0, timing::kSwapMove);
}

void PiecePresenter::swapBlocked(PieceMove dragged, PieceMove other) {
    // For neighbouring cells this has length 1: a drag to the right gives (1, 0), so the dragged
    // piece bumps 20 that way and the other one 4 to the left.
    const Vec2 way = (placeOf(dragged.to) - placeOf(dragged.from)) / board::kCellSize;
    if (BaseNode* node = _nodes.find(dragged.id)) node->travel(actionModel::getBounceBack(way * kFenceBump));
    if (BaseNode* node = _nodes.find(other.id)) node->travel(actionModel::getBounceBack(way * -kFenceShudder));
}

void PiecePresenter::reArranged(std::span<const PieceMove> moves) {
    for (const PieceMove& move : moves) slide(move, timing::kReArrangePause, timing::kReArrangeMove);
}

void PiecePresenter::ratJumps(PieceMove rat, PieceMove displaced) {
    if (auto* node = _nodes.find<RatNode>(rat.id)) node->jumpTo(placeOf(rat.to));
    // The displaced piece holds still for kRatTakeOff and then slides for kRatJump, to keep time
    // with the rat.
    slide(displaced, timing::kRatTakeOff, timing::kRatJump);
}

// Running off moves only the body, to one cell above the node. The node itself stays in its cell,
// so follow does not undo the move.
void PiecePresenter::deerJumps(const Piece& piece, bool runsOff) {
    auto* node = _nodes.find<AnimalNode>(piece.id);
    if (!node) return;
    node->playDeerJump();
    // It stays out of sight over the top until the level goes on, which clears it.
    if (runsOff) node->bounce(act::moveTo(timing::kDeerMove, {0, board::kCellSize}));
}

void PiecePresenter::deerMoved(std::span<const PieceMove> moves) {
    for (const PieceMove& move : moves) slide(move, 0, timing::kDeerMove);
}

void PiecePresenter::hamsterHides(const Piece& piece) {
    if (auto* node = _nodes.find<HamsterNode>(piece.id)) node->playHideAnimation();
}

void PiecePresenter::hamsterShows(const Piece& piece) {
    if (auto* node = _nodes.find<HamsterNode>(piece.id)) node->playShowAnimation();
}

void PiecePresenter::catStoneBursts(const Piece& piece) {
    if (auto* node = _nodes.find<CatstoneNode>(piece.id)) node->playSmoke();
}

}  // namespace boardview
