#pragma once

#include "board/listeners/listeners.h"
#include "boardview/effects/blast_effects.h"
#include "boardview/overlays/cell_presenter.h"
#include "boardview/pieces/piece_presenter.h"
#include "frame/ui/base_layer.h"

namespace boardview {

class PictureFrame;

/// The view of one board: as large as the screen, with the board's window in its middle. It only shows what the model
/// tells it. Fading it fades the whole board.
class LogicLayer : public frame::BaseLayer {
public:
    /// Makes itself the model's listener. The model must outlive the view's time on stage.
    /// With the scene's `backPicture`, that picture hides whatever strays off the board.
    explicit LogicLayer(board::GameModel& model, const Sprite* backPicture = nullptr);

    /// Advances the model by one tick, and shows where that leaves everything.
    void updateFrame();

    /// Where the centre of a cell lies in this layer.
    Vec2 getCellPosition(board::Cell cell) const { return _layers.getConvertP(cell); }
    /// The board point under a point of the screen.
    board::Point toBoard(Vec2 world) const;
    /// Lets the piece in that cell, and no other, answer the player's finger.
    void press(std::optional<board::Cell> cell);
    /// While a booster is aimed the picture around the board gives way, for the dimming behind it to show.
    void setBackPictureVisible(bool visible);

    const BoardLayers& getLayers() const { return _layers; }
    PieceNodes& getPieces() { return _pieces; }
    /// Those of the board alone, for a level's display to add its own to.
    board::Listeners getListeners();

protected:
    void onExit() override;

private:
    /// Also hears of what concerns the board as a whole.
    class Cells final : public CellPresenter {
    public:
        explicit Cells(LogicLayer& view) : CellPresenter(view._model, view._layers, view._pieces), _view(view) {}

        void scrollStarted() override { _view.setScrolling(true); }
        void scrollEnded() override { _view.setScrolling(false); }
        void pageDoorsOpened(int row, bool areEntries) override { _view.addPageDoors(row, areEntries); }
        void boardRebuilt() override { _view.rebuild(); }

    private:
        LogicLayer& _view;
    };

    void setScrolling(bool scrolling);
    void addPageDoors(int row, bool areEntries);
    void rebuild();
    void initBack();
    void initPictureFrame();
    void followModel();
    void followSideBorders();
    board::Area shownArea() const;
    /// Where the lower left cell of the window is.
    Vec2 windowOrigin() const;

    board::GameModel& _model;
    BoardLayers _layers;
    PieceNodes _pieces;
    PiecePresenter _piecePresenter;
    BlastEffects _effects;
    Cells _cells;
    Node& _backs;
    /// Borders, doors and exits: above the picture frame at rest, and under it while they scroll.
    Node& _furniture;
    /// The doors between two pages of the fish adventure, as they are seen during the scroll.
    Node& _pageDoors;
    Node& _sideBorders;
    PictureFrame* _pictureFrame = nullptr;
    bool _isScrolling = false;
    std::optional<int> _sideBordersRow;
};

}  // namespace boardview
