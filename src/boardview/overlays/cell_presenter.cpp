/*
 * Keeps the pictures of overlays, fences and belts in step with the board. A rebuild reads the
 * whole grid into three maps, and later each event looks up its node there and lets it play. Nodes
 * that change stay in their map, while those about to go are mostly taken out first, so that their
 * cell is free while they play out. Events that add an overlay read its state from the grid, so
 * the model must have changed before they arrive. Belt moves carry overlays and pieces along, with
 * a second picture where the belt jumps back to its start.
 */
#include "boardview/overlays/cell_presenter.h"

#include "board/game_model.h"
#include "board/grid/grid.h"
#include "board/timing.h"
#include "boardview/overlays/block_nodes.h"
#include "boardview/overlays/cell_nodes.h"
#include "boardview/pieces/piece_nodes.h"
#include "boardview/registries/object_manager.h"
#include "engine/animation/animation.h"
#include "engine/scene/sprite.h"

namespace boardview {
namespace {

using board::Cell;

constexpr float kBeltTime = board::timing::kBeltMove;
/// By hits left, from 1.
constexpr Obs kFenceStages[board::kFenceHits] = {Obs::line2, Obs::line1, Obs::line};
/// A broken stage swells and pales before the next one stands alone.
constexpr float kFenceBreak = 0.4F;
constexpr float kBrokenFenceOpacity = 80;

/// Where a belt jumps back to its start, things fade off its end and fade in from behind its start.
Action slideOff(Vec2 step) {
    // The fade is over at 0.7 of the move, so the thing has vanished before it stops and is
    // removed.
    return act::sequence(act::together(act::moveBy(kBeltTime, step), act::fadeOut(kBeltTime * 0.7F)),
                         act::removeSelf());
}

Action fadeInOnBelt() {
    // Starts at 0.3 of the move and is complete at 0.9, so it overlaps the fade at the other end.
    return act::sequence(act::delay(kBeltTime * 0.3F), act::fadeIn(kBeltTime * 0.6F));
}

template <class Nodes>
void removeAll(Nodes& nodes) {
    // The map is emptied first and its old contents are walked. A handle can be empty, hence the
    // test.
    for (const auto& [key, node] : std::exchange(nodes, {})) {
        if (node) node->removeFromParent();
    }
}

}  // namespace

template <class T>
T* CellPresenter::find(Cell cell, Obs kind) const {
    // The cast is unchecked: `T` must be the class that getGridNodeByType builds for this kind, or
    // GridNode itself.
    const auto found = _overlays.find({cell, kind});
    return found == _overlays.end() ? nullptr : static_cast<T*>(found->second.get());
}

template <class T>
T* CellPresenter::take(Cell cell, Obs kind) {
    // The lookup must come before the erase, which does nothing if there is no such entry.
    T* node = find<T>(cell, kind);
    _overlays.erase({cell, kind});
    return node;
}

void CellPresenter::rebuildCells() {
    for (const auto& [key, node] : std::exchange(_overlays, {})) {
        // Overlays end through their own remove, which also takes the upper part; removeAll would
        // leave that behind on the layer.
        if (node) node->remove();
    }
    removeAll(_fences);
    removeAll(_belts);
    const board::Grid& grid = _model.getGrid();
    for (const Cell cell : grid.total()) {
        for (const Obs kind : kOverlayKinds) addOverlay(cell, kind);
        // Looking only at the left and lower edge of each cell visits an edge shared by two cells
        // once.
        for (const auto edge : {board::Edge::leftOf(cell), board::Edge::under(cell)}) {
            addFence(edge, grid.getLineInfo(edge).lineState);
        }
        if (const auto& belt = grid.getPosInfo(cell).belt) {
            _belts[cell] = &addStreakSprite(cell, belt->moveDir, belt->cornerDir, _layers);
        }
    }
}

GridNode* CellPresenter::addOverlay(Cell cell, Obs kind) {
    GridNode* node = getGridNodeByType(kind, cell, _model.getGrid().getOverlays(cell), _layers);
    if (node) _overlays[{cell, kind}] = node;
    return node;
}

void CellPresenter::addFence(board::Edge edge, int hitsLeft) {
    // No hits left means no fence. Otherwise the count picks the picture, 1 giving line2 and 3
    // giving line, and it must not exceed kFenceHits.
    if (hitsLeft <= 0) return;
    auto& fence =
        ObjectManager::addIcon(_layers.objectLayer, kFenceStages[hitsLeft - 1], toVec2(edge.centre()), fenceZorder);
    // The picture is drawn for an upright edge.
    if (!edge.upright) fence.setRotation(90);
    _fences[{edge.cell, edge.upright}] = &fence;
}

void CellPresenter::showCells(board::Area area) {
    for (const auto& [key, node] : _overlays) {
        // A block is filed under its anchor but also covers the row above. If the area starts at
        // row 5, a pool anchored in row 4 still shows.
        const bool isBlock = key.second == Obs::pool || key.second == Obs::octopus;
        const bool reachesIn = isBlock && area.contains(key.first + board::Direction::UP);
        if (node) node->setGridVisible(area.contains(key.first) || reachesIn);
    }
    for (const auto& [key, fence] : _fences) {
        if (fence) fence->setVisible(area.contains(key.first));
    }
    for (const auto& [cell, belt] : _belts) belt->setVisible(area.contains(cell));
}

void CellPresenter::bubblePopped(Cell cell, int layersLeft) {
    if (auto* node = find<BubbleNode>(cell, Obs::bubble)) node->pop(layersLeft);
}

void CellPresenter::waterFlooded(Cell cell) {
    if (auto* node = find<WaterNode>(cell, Obs::water)) node->flood();
}

void CellPresenter::netRemoved(Cell cell) {
    if (auto* node = take<NetNode>(cell, Obs::spidernet)) node->tear();
}

void CellPresenter::fenceHit(board::Edge edge, int hitsLeft) {
    // Extracting the entry frees the key, so the next stage can be filed under it while the broken
    // one is still swelling. After the last hit addFence adds nothing.
    if (const auto broken = _fences.extract({edge.cell, edge.upright}); broken && broken.mapped()) {
        broken.mapped()->run(
            act::sequence(act::together(act::fadeTo(kFenceBreak, kBrokenFenceOpacity), act::scaleTo(kFenceBreak, 2)),
                          act::removeSelf()));
    }
    addFence(edge, hitsLeft);
}

void CellPresenter::webSpread(Cell cell, Cell from) {
    // The node is made from the grid, so without a web there already nothing is added or played.
    if (auto* node = static_cast<SpiderNode*>(addOverlay(cell, Obs::spidernetwhite))) node->playExpand(from, cell);
}

void CellPresenter::spiderArrived(Cell cell) {
    if (auto* node = find<SpiderNode>(cell, Obs::spidernetwhite)) node->showSpider();
}

void CellPresenter::spiderLeft(Cell cell) {
    if (auto* node = find<SpiderNode>(cell, Obs::spidernetwhite)) node->dropSpider();
}

void CellPresenter::webRemoved(Cell cell) {
    if (auto* node = take<SpiderNode>(cell, Obs::spidernetwhite)) node->playEli();
}

void CellPresenter::swampCaught(Cell cell) {
    if (auto* node = find<SwampNode>(cell, Obs::swamp)) node->playCatch();
}

void CellPresenter::swampHalfSunk(Cell cell) {
    if (auto* node = find<SwampNode>(cell, Obs::swamp)) node->playHalfSink();
}

void CellPresenter::swampSwallows(Cell cell) {
    if (auto* node = find<SwampNode>(cell, Obs::swamp)) node->playSink();
}

void CellPresenter::swampReleased(Cell cell) {
    if (auto* node = find<SwampNode>(cell, Obs::swamp)) node->release();
}

void CellPresenter::octopusHit(Cell anchor, int hitsLeft) {
    if (auto* node = find<OctopusNode>(anchor, Obs::octopus)) node->playHit(hitsLeft);
}

void CellPresenter::octopusFlies(Cell anchor) {
    // The emptied node stays filed until octopusRemoved takes it.
    if (auto* node = find<OctopusNode>(anchor, Obs::octopus)) node->playOctopusFly();
}

void CellPresenter::octopusRemoved(Cell anchor) {
    if (auto* node = take<OctopusNode>(anchor, Obs::octopus)) node->remove();
}

void CellPresenter::poolFilled(Cell anchor) {
    if (auto* node = find<PoolGridNode>(anchor, Obs::pool)) node->playChangeToWetPool();
}

void CellPresenter::poolRemoved(Cell anchor) {
    if (auto* node = take<PoolGridNode>(anchor, Obs::pool)) node->playRemove();
}

void CellPresenter::beltsMoved(std::span<const board::BeltMove> moves) {
    // Every node leaves its cell before any takes its new one.
    std::vector<std::tuple<board::BeltMove, Obs, GridNode*>> carried;
    for (const board::BeltMove& move : moves) {
        for (const Obs kind : kOverlayKinds) {
            // With moves from A to B and B to C, filing A's overlay under B at once would
            // overwrite B's own before it was taken.
            if (auto* node = take<GridNode>(move.from, kind)) carried.emplace_back(move, kind, node);
        }
        // Pieces need no second pass, since they are found by the piece and not by cell.
        carryPiece(move);
        if (const auto belt = _belts.find(move.from); belt != _belts.end()) belt->second->play("play");
    }
    for (const auto& [move, kind, node] : carried) carryOverlay(move, kind, *node);
}

void CellPresenter::carryOverlay(const board::BeltMove& move, Obs kind, GridNode& node) {
    // Between neighbours the same node slides over and is filed under its new cell.
    if (board::isAdjoined(move.from, move.to)) {
        _overlays[{move.to, kind}] = &node;
        node.playCommonAction(act::moveTo(kBeltTime, placeOf(move.to)));
        return;
    }
    // At a jump the old node slides off and removes itself, and a successor built from the grid
    // comes in from one step behind the belt's start.
    node.playCommonAction(slideOff(beltStep(move.from)));
    if (GridNode* successor = addOverlay(move.to, kind)) {
        successor->setNewPosition(placeOf(move.to) - beltStep(move.to));
        successor->setGridOpacity(0);
        successor->playCommonAction(act::together(act::moveTo(kBeltTime, placeOf(move.to)), fadeInOnBelt()));
    }
}

void CellPresenter::carryPiece(const board::BeltMove& move) {
    BaseNode* node = _pieces.find(move.piece);
    if (!node) return;
    if (board::isAdjoined(move.from, move.to)) return node->travel(act::moveTo(kBeltTime, placeOf(move.to)));
    // Here the copy fades off the end, while the real node moves to the start, so that later
    // lookups of the piece still find it. The copy is made from the grid's entry at `move.to`,
    // where the piece must already be.
    if (BaseNode* twin = _pieces.clone(_model.getGrid().getObjInfo(move.to))) {
        twin->setPosition(placeOf(move.from));
        twin->run(slideOff(beltStep(move.from)));
    }
    node->setPosition(placeOf(move.to) - beltStep(move.to));
    node->setOpacity(0);
    node->travel(act::moveTo(kBeltTime, placeOf(move.to)));
    node->run(fadeInOnBelt());
}

Vec2 CellPresenter::beltStep(Cell cell) const {
    const auto& belt = _model.getGrid().getPosInfo(cell).belt;
    // The step is measured by placing a unit offset as if it were a cell, which relies on cell (0,
    // 0) lying at the origin. Without a belt the step is zero.
    return belt ? placeOf(board::getDiffByDir(belt->moveDir)) : Vec2{};
}

}  // namespace boardview
