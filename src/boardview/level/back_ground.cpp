/*
 * Runs a level's display: it builds the HUD and its presenters, hooks them to the model as
 * listeners while the layer is on stage, and steps the board frame by frame. Frames do nothing
 * until setArmatureLoaded. The first one after it opens the guide or asks for the target banner;
 * later ones follow a waiting cue, then update the view and the HUD. Cues come in as events, wait
 * in _cue and act only in the intro phase.
 */
#include "boardview/level/back_ground.h"

#include "board/guide_game_model.h"
#include "board/input/game_controller.h"
#include "board/level/level_manager.h"
#include "boardview/effects/level_effects.h"
#include "boardview/hud/hud_presenter.h"
#include "boardview/level/board_touches.h"
#include "boardview/level/level_bridge.h"
#include "boardview/view/logic_layer.h"
#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "ui/services.h"

namespace boardview {
namespace {

ui::CustomManager& hub() {
    return ui::services().customManager;
}

}  // namespace

// Members are built in this order: widgets must come first, because the three presenters are made
// from it.
struct BackGround::Presenters {
    HudWidgets widgets;
    HudPresenter hud;
    LevelEffects effects;
    LevelBridge bridge;

    Presenters(BackGround& display, board::GameModel& model, LogicLayer& view)
        : widgets(buildHud(display, model, view.getLayers(), [&display] { display.bumpPauseLayer(); })),
          hud(model, view, widgets),
          effects(model, view, widgets),
          bridge(model, view, widgets) {}
};

BackGround::BackGround(board::GameModel& model, LogicLayer& view)
    : _model(model), _view(view), _presenters(std::make_unique<Presenters>(*this, model, view)) {
    setTag(frame::LayerTag::layerBackground);
    setPosition(contentSize().center());
    keep(listenToBoardTouches(*this, model.getGameController(), view));
    // Ignored once the game is over or while a gray layer is up; bumpPauseLayer adds its own
    // checks.
    keep(engine::events().on(frame::EVENT_PAUSELAYER, [this] {
        if (!_model.isGameOver() && !hub().getLayerGray()) bumpPauseLayer();
    }));
    // Only the latest cue is kept: a second one before the next frame replaces the first.
    keep(engine::events().on(ui::EVENT_BACKGROUND_CHECK_STATE, [this](const engine::Event& event) {
        if (const auto* cue = event.as<ui::LevelCue>()) _cue = *cue;
    }));
    scheduleUpdate();
}

BackGround::~BackGround() = default;

bool BackGround::isChristmasLevel() const {
    return _model.getLevelMode() == board::LevelMode::christmas;
}

void BackGround::onEnter() {
    BaseLayer::onEnter();
    board::Listeners listeners = _view.getListeners();
    listeners.effects = &_presenters->effects;
    listeners.hud = &_presenters->hud;
    listeners.level = &_presenters->bridge;
    _model.setListeners(listeners);
    playSound(AudioType::GameBack);
    ui::services().player.statistics.setLevelInPlay(_model.getLevel());
    // LevelBridge::playBegan opens the gate again, or openPause if the player pauses during the
    // intro.
    ui::services().gates.staticCommonControlOpen = false;
}

void BackGround::onExit() {
    // The model can outlive this layer, as after GameScene::clearLayer, so it must drop its
    // pointers to the presenters.
    _model.setListeners({});
    ui::services().player.statistics.setLevelInPlay(std::nullopt);
    // A level that is left while it is busy must not take the next screen's touches with it.
    engine::events().setEnabled(true);
    ui::services().gates.staticCommonControlOpen = true;
    BaseLayer::onExit();
}

void BackGround::update(float) {
    if (!_armatureLoaded) return;
    // exchange returns the old value, so this branch runs once. A banner cue set in it is followed
    // in the next frame.
    if (!std::exchange(_hasOpened, true)) return showGuideAndTargetLayer();
    followCue();
    _view.updateFrame();
    _presenters->hud.updateFrame();
}

void BackGround::showGuideAndTargetLayer() {
    if (board::GuideGameModel::isGuideLevel(_model.getLevel(), _model.getFacts().copyChallenge)) {
        hub().addLayerGuide(_model.getLevel());
    } else {
        _cue = ui::LevelCue::showTargetLayer;
    }
}

void BackGround::followCue() {
    // The cue is taken before the phase is checked, so one that arrives after the intro is
    // dropped, not saved.
    const auto cue = std::exchange(_cue, std::nullopt);
    if (_model.getPhase() != board::Phase::intro) return;
    if (cue == ui::LevelCue::showInit) _model.start();
    if (cue == ui::LevelCue::showTargetLayer)
        hub().addLayerTarget({_model.getTotalTarget().begin(), _model.getTotalTarget().end()});
}

void BackGround::bumpPauseLayer() {
    if (hub().getToolGray() || hub().getLayerByTag(frame::LayerTag::layerPause)) return;
    hub().closeGuide();
    openPause();
}

bool BackGround::onKeyBackClicked() {
    // The back key asks the controller instead of making the checks of bumpPauseLayer, and leaves
    // an open guide alone.
    if (!_model.getGameController().isKeyBackEnable()) return false;
    openPause();
    return true;
}

void BackGround::openPause() const {
    // Buttons are deaf until the first fall, but those of the popup must answer.
    if (_model.getPhase() == board::Phase::intro) ui::services().gates.staticCommonControlOpen = true;
    hub().addLayerPause(board::isDifficultLevel(_model.getLevelConfig().level));
}

}  // namespace boardview
