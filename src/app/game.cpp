/*
 * Brings one launch up in two stages and takes it down again. The constructor makes what the
 * launcher needs, and start() adds the player, screen and board layers once the launcher lets the
 * game through. Until then their pointers are null, which activate() and the destructor allow for.
 */
#include "app/game.h"

#include "app/my_app.h"
#include "app/wiring/wiring.h"
#include "boardview/services.h"
#include "core/log.h"
#include "desktop/services.h"
#include "engine/runtime/diagnostics.h"
#include "frame/services.h"
#include "frame/updater/updater_manager.h"
#include "player/services.h"
#include "ui/hub/hub_presenter.h"
#include "ui/services.h"

namespace app {

Game::Game(frame::Host& host) {
    frame::UpdateDirectory(host).resetSearchPath();
    _frame = std::make_unique<frame::Services>(host);
    _appLauncher = std::make_unique<frame::UpdaterManager>(host, _frame->commands, _frame->deployManager);
    _desktop = std::make_unique<desktop::Services>(*_frame, storeListing(*this));
    _gameApp = std::make_unique<MyApp>(*_frame, *_appLauncher);
    wireFrame(*this);
}

Game::~Game() {
    // Nodes reach their services through the active game, so it must be this one while its scenes
    // go.
    activate();
    // The scenes go while every service is still there. What they leave to be saved is written by a last update.
    _frame->director.clearScenes();
    _frame->resourceManager.cancelAllAsyncLoadTasks();
    _frame->director.diagnostics().guard([this] { _frame->scheduleManager.updateFrame(0); });
    // There is no player if the launcher stopped start(). A requested relaunch still has its flag
    // set here and skips this step.
    if (_player && !_frame->host.launch.relaunchRequested) {
        _frame->director.diagnostics().guard([this] { _player->onEnterBackground(); });
    }
}

void Game::start(const StartUpHook& hook) {
    if (hook) hook(*_frame);
    // Leaves isEntered() false, from which launch() tells that no scene was reached.
    if (!_appLauncher->start()) return;
    _appLauncher->retrieveUpdateInfoFromServer();
    core::logLine("===enter game===");
    startLayers();
    _gameApp->run();
    _isEntered = true;
}

void Game::startLayers() {
    _presenter = std::make_unique<ui::HubPresenter>([this] { _frame->quit(); });
    _player = makePlayer(*_frame, *_presenter);
    _ui = std::make_unique<ui::Services>(_frame->director, *_frame, *_player, _frame->host.random.next());
    _boardview = std::make_unique<boardview::Services>();
    wirePlayer(*this);
    wireUi(*this);
    wireBoardview(*this);
}

void Game::activate() const {
    _frame->activate();
    if (_ui) _ui->activate();
    if (_boardview) _boardview->activate();
}

}  // namespace app
