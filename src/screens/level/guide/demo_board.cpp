/*
 * Plays a lesson on a guide model and its view, driven by one endless action on the hand. Each
 * round moves the hand, makes the move on the model, fades the board out, loads the next board and
 * fades it in. The model is made once and then reset in place, so the view goes on showing the
 * same object. The view is refreshed from update, which the constructor schedules last.
 */
#include "screens/level/guide/demo_board.h"

#include <algorithm>
#include <stdexcept>

#include "board/grid/grid.h"
#include "board/guide_game_model.h"
#include "boardview/view/logic_layer.h"
#include "core/constants.h"
#include "player/services.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;
using Twist = Lesson::Twist;

constexpr float kHandSide = 84;
/// From the cell that the finger is on to the middle of the hand.
constexpr engine::Vec2 kHandOffset{22, -32};
constexpr float kSwipeSeconds = 1;
constexpr float kGrassWaitSeconds = 0.3F;
constexpr float kFadeSeconds = 0.5F;
constexpr board::Cell kOctopusCell{1, 1};
constexpr board::Cell kDeerCell{4, 3};

// Turns a failed result into an exception, so that a loaded value can be used directly, even in
// the constructor's initialiser list.
template <class T>
T valueOf(core::Result<T> result) {
    if (!result) throw std::runtime_error(result.error().message);
    return std::move(*result);
}

/// Around the cells that are not holes, in the view's space.
engine::Rect boundsOfCells(const board::Grid& grid, const boardview::LogicLayer& view) {
    // Starts beyond the last column and row, so that the first open cell pulls it in.
    board::Cell low{grid.window().width, grid.window().height};
    board::Cell high;
    for (const board::Cell cell : grid.window()) {
        if (grid.isStone(cell)) continue;
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // Cell positions are middles, so half a cell is added on both sides to take in the outer cells
    // whole.
    constexpr engine::Vec2 kHalfCell{core::gridSize / 2.F, core::gridSize / 2.F};
    return engine::Rect::between(view.getCellPosition(low) - kHalfCell, view.getCellPosition(high) + kHalfCell);
}

}  // namespace

// The model's initialiser calls currentRecord, which reads _lesson and _curConfig. Both must
// therefore stay declared before _model in the class.
DemoBoard::DemoBoard(Lesson lesson)
    : _lesson(std::move(lesson)),
      _model(valueOf(board::GuideGameModel::createGuide(currentRecord(), services().random.next()))) {
    _view = &add<boardview::LogicLayer>(*_model);
    const engine::Rect cells = boundsOfCells(_model->getGrid(), *_view);
    _view->setAnchor({});
    // Moves the corner of the open cells to this node's origin, so that holes around them add
    // nothing to its size.
    _view->setPosition(-cells.origin());
    setContentSize(cells.size());
    setAnchor(engine::anchor::kCenter);
    _hand = &addPicture(*this, {}, res::HAND, kHandSide);
    _hand->setVisible(_lesson.twist != Twist::grass);
    setUp();

    // For the grass the hand is hidden but still runs the action, as its clock. With no swipe to
    // watch, the wait is shorter.
    const float swipeSeconds = _lesson.twist == Twist::grass ? kGrassWaitSeconds : kSwipeSeconds;
    // With a linger of 0.5 a round takes 1 + 0.4 + 1.5 + 0.6 + 0.5 = 4 s. The wait of 0.6 s
    // outlasts the board's fade of 0.5 s, so the boards are swapped while nothing is seen.
    _hand->run(forever(sequence(moveTo(swipeSeconds, handPlace(_lesson.to)), after(0.4F, [this] { makeMove(); }),
                                together(fadeOut(0.2F), delay(1 + _lesson.linger)),
                                call([this] { _view->run(fadeOut(kFadeSeconds)); }),
                                after(0.6F, [this] { showNextBoard(); }), fadeIn(kFadeSeconds))));
    scheduleUpdate();
}

// Defined here because the header only declares GuideGameModel, and the unique_ptr needs the whole
// type to delete it.
DemoBoard::~DemoBoard() = default;

board::LevelConfig DemoBoard::currentRecord() const {
    return valueOf(services().player.levels.getGuideConfig(_lesson.boards.at(_curConfig), _lesson.level));
}

// The hand is a child of this node, not of the view, so the cell's place has to go through the
// view's transform.
engine::Vec2 DemoBoard::handPlace(board::Cell cell) const {
    return _view->transform().apply(_view->getCellPosition(cell)) + kHandOffset;
}

void DemoBoard::setUp() {
    if (_lesson.twist == Twist::deer) _model->beDeer(kDeerCell);
    _hand->setPosition(handPlace(_lesson.from));
}

void DemoBoard::makeMove() {
    if (_lesson.twist == Twist::grass) return _model->MudConquer();
    _model->dealTouchMove(_lesson.from, _lesson.to);
    if (_lesson.twist == Twist::hamsters) _model->moveHamster();
    // Only the last board clears the octopus: with two boards that is when _curConfig is 1.
    if (_lesson.twist == Twist::octopus && _curConfig + 1 == _lesson.boards.size()) _model->clearOctopus(kOctopusCell);
}

void DemoBoard::showNextBoard() {
    // Wraps round, so a lesson with a single board replays it: (0 + 1) % 1 is 0.
    _curConfig = (_curConfig + 1) % _lesson.boards.size();
    if (const auto reset = _model->resetGuide(currentRecord()); !reset) throw std::runtime_error(reset.error().message);
    setUp();
    _view->run(fadeIn(kFadeSeconds));
}

void DemoBoard::update(float) {
    _view->updateFrame();
}

}  // namespace screens
