/*
 * Slides a deer along the top of the board, towards the column of the deer that the model names.
 * The run off the screen is an action, and _isDeerOver holds the following back until the player's
 * turn comes round.
 */
#include "boardview/hud/christmas_deer.h"

#include "board/game_model.h"
#include "board/grid/grid.h"
#include "board/timing.h"
#include "boardview/registries/armature_manager.h"
#include "boardview/view/board_layers.h"
#include "engine/animation/animation.h"

namespace boardview {
namespace {

constexpr float kScale = 0.3F;
constexpr Vec2 kOverTheBoard{0, 72};
constexpr float kSpeed = 640.F / 3;
constexpr float kOffScreen = 60;

}  // namespace

ChristmasDeer::ChristmasDeer(const board::GameModel& model, const BoardLayers& layers)
    : _model(model), _layers(layers) {
    addChild(ArmatureManager::getArmatureWithNoRecycle(Obs::deer_end));
    setPosition(layers.getConvertP(board::Cell{0, model.getGrid().window().top()}) + kOverTheBoard);
    face(true);
    scheduleUpdate();
}

void ChristmasDeer::face(bool right) {
    // The picture looks left by itself, so a negative x scale mirrors it to the right.
    setScale(right ? -kScale : kScale, kScale);
}

void ChristmasDeer::playDeerOver() {
    _isDeerOver = true;
    face(true);
    run(act::moveTo(board::timing::kDeerRunOff, {parent()->width() + kOffScreen, position().y}));
}

void ChristmasDeer::update(float seconds) {
    // Cleared before the search below, so the following resumes in this same update.
    if (_model.getPhase() == board::Phase::playersTurn) _isDeerOver = false;
    const auto deer = _isDeerOver ? std::nullopt : _model.findTopGridDeer();
    if (!deer) return;
    const float way = _layers.getConvertP(*deer).x - position().x;
    const int middleColumn = _model.getGrid().window().width / 2;
    if (std::abs(way) >= 1) {
        face(way > 0);
        // The clamp prevents overshooting: at 60 updates a second a step is at most about 3.6.
        setPositionX(position().x + std::clamp(way, -kSpeed * seconds, kSpeed * seconds));
    } else if (deer->x != middleColumn) {
        // Once there, he looks towards the middle: with 9 columns the middle is 4, so at column 2
        // he faces right, and at 4 he keeps his side.
        face(deer->x < middleColumn);
    }
}

}  // namespace boardview
