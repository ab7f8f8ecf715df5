/*
 * Shows a running game model: it builds the node groups of the board, passes the model's events to
 * the presenters and keeps the groups in step with the model's scroll. The model leads, and
 * updateFrame() advances it before the nodes follow. rebuild() renews everything for a new grid,
 * while initBack() renews just the scenery, whose extent depends on whether the board scrolls. At
 * rest the window is shown, and while scrolling the whole grid.
 */
#include "boardview/view/logic_layer.h"

#include "board/game_model.h"
#include "board/grid/grid.h"
#include "boardview/services.h"
#include "boardview/view/picture_frame.h"
#include "boardview/view/scenery.h"
#include "engine/runtime/director.h"
#include "ui/services.h"

namespace boardview {
namespace {

using board::Cell;

// Lowest first. The furniture lies above the picture frame at rest and below it while scrolling,
// so it passes behind the frame.
enum LayerZorder : int { objectsZ, scrollingFurnitureZ, pageDoorsZ, backPicZorder, restingFurnitureZ, animationZorder };

constexpr Size kCell{board::kCellSize, board::kCellSize};

Node& addGroup(Node& parent, int z) {
    Node& group = parent.addAt(z);
    group.setContentSize(parent.contentSize());
    group.setCascadeOpacity(true);
    return group;
}

}  // namespace

// The groups are added while the members are initialised, and `_backs` goes into the object layer,
// so the header must declare `_layers` before it.
LogicLayer::LogicLayer(board::GameModel& model, const Sprite* backPicture)
    : _model(model),
      _layers{addGroup(*this, objectsZ), addGroup(*this, animationZorder)},
      _pieces(_layers),
      _piecePresenter(_pieces, _layers),
      _effects(_layers, _pieces),
      _cells(*this),
      _backs(addGroup(_layers.objectLayer, backZorder)),
      _furniture(addGroup(*this, restingFurnitureZ)),
      _pageDoors(addGroup(*this, pageDoorsZ)),
      _sideBorders(addGroup(*this, restingFurnitureZ)) {
    setCascadeOpacity(true);
    setKeyBackClickEnabled(false);
    setPosition(contentSize().center());
    if (backPicture) _pictureFrame = &addAt<PictureFrame>(backPicZorder, *backPicture);
    rebuild();
    // Comes after rebuild(), so that the first event finds the nodes in place.
    model.setListeners(getListeners());
}

board::Listeners LogicLayer::getListeners() {
    return {.pieces = &_piecePresenter, .cells = &_cells, .effects = &_effects};
}

void LogicLayer::onExit() {
    // The listeners are members of this layer, so the model must not keep pointers to them once it
    // goes.
    _model.setListeners({});
    BaseLayer::onExit();
}

void LogicLayer::updateFrame() {
    _model.updateFrame();
    followModel();
    services().spineModel.updateFrame();
    if (_model.getLevelMode() == board::LevelMode::fish) {
        ui::services().shaderManager.changeWaterGLProgramState(engine::kTickSeconds);
    }
}

board::Point LogicLayer::toBoard(Vec2 world) const {
    const Vec2 local = _layers.objectLayer.toLocal(world);
    return {local.x, local.y};
}

void LogicLayer::press(std::optional<Cell> cell) {
    const board::Grid& grid = _model.getGrid();
    // No cell, or one that cannot be swapped, releases the piece pressed before.
    _piecePresenter.press(cell && grid.isSwappable(*cell) ? grid.getObjInfo(*cell).id : board::PieceId::none);
}

void LogicLayer::setBackPictureVisible(bool visible) {
    if (_pictureFrame) _pictureFrame->setVisible(visible);
}

void LogicLayer::setScrolling(bool scrolling) {
    _isScrolling = scrolling;
    followModel();
    initBack();
}

void LogicLayer::addPageDoors(int row, bool areEntries) {
    const board::Direction side = areEntries ? board::Direction::DOWN : board::Direction::UP;
    for (int x = 0; x < _model.getGrid().total().width; ++x) {
        const Vec2 place = toVec2(board::towards({x, row}, side, board::kCellSize / 2));
        addTransDoor(_pageDoors, areEntries, place);
        // This copy lasts until initBack() next clears the furniture; the doors in `_pageDoors`
        // stay until rebuild().
        if (areEntries) addTransDoor(_furniture, areEntries, place);
    }
}

void LogicLayer::rebuild() {
    if (_model.isGuideModel()) _layers.animationLayer.removeAllChildren();
    _pageDoors.removeAllChildren();
    _pieces.rebuild(_model.getGrid());
    _cells.rebuildCells();
    // Passing the unchanged flag runs followModel() and initBack() for the new grid.
    setScrolling(_isScrolling);
}

void LogicLayer::initBack() {
    const board::Grid& grid = _model.getGrid();
    const board::Area area = shownArea();
    _backs.removeAllChildren();
    addCellBacks(_backs, grid, area);
    _furniture.removeAllChildren();
    _furniture.setZOrder(_isScrolling ? scrollingFurnitureZ : restingFurnitureZ);
    addBorders(_furniture, grid, area);
    addDoorsAndBoxes(_furniture, grid, area);
    if (_model.getLevelMode() == board::LevelMode::christmas) addSnow(_furniture, grid, area);
    _cells.showCells(area);
    _pageDoors.setVisible(_isScrolling);
    if (_pictureFrame) initPictureFrame();
}

void LogicLayer::initPictureFrame() {
    const board::Grid& grid = _model.getGrid();
    const board::Area window = grid.window();
    // The origin is the centre of a cell, so the corner of the window lies half a cell before it.
    const Vec2 corner = windowOrigin() - kCell.center();
    _pictureFrame->removeAllChildren();
    _pictureFrame->surround(engine::Rect::between(corner, corner + placeOf({window.width, window.height})),
                            !_isScrolling);
    // followModel() does not move the frame, so covers over stones would stay behind as the rows
    // scroll.
    if (_isScrolling) return;
    for (const Cell cell : window) {
        if (grid.isStone(cell)) _pictureFrame->cover(engine::Rect::around(getCellPosition(cell), kCell));
    }
}

void LogicLayer::followModel() {
    const Vec2 origin = windowOrigin() - Vec2{0, _model.getScroll()};
    // The animation layer is left out; getConvertP() adds the object layer's position to make up
    // for that.
    for (Node* scrolled : {&_layers.objectLayer, &_furniture, &_pageDoors}) scrolled->setPosition(origin);
    _pieces.follow(_model.getGrid(), shownArea());
    followSideBorders();
}

void LogicLayer::followSideBorders() {
    const auto row = _isScrolling ? std::optional(_model.getGrid().window().bottom) : std::nullopt;
    // Rebuilds the borders when the bottom row changes, not in every frame. When scrolling ends
    // the row becomes empty, which clears them once.
    if (std::exchange(_sideBordersRow, row) == row) return;
    _sideBorders.removeAllChildren();
    if (row) addSideBorders(_sideBorders, _model.getGrid(), windowOrigin());
}

board::Area LogicLayer::shownArea() const {
    return _isScrolling ? _model.getGrid().total() : _model.getGrid().window();
}

Vec2 LogicLayer::windowOrigin() const {
    const board::Area window = _model.getGrid().window();
    // Centres the window by its cell centres: for 9 by 9 cells, half the place of cell (8, 8) is
    // taken off the middle of the layer.
    return contentSize().center() - placeOf({window.width - 1, window.height - 1}) / 2;
}

}  // namespace boardview
