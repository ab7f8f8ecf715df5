/*
 * Keeps one Game alive at a time and replaces it whole on a launch. betweenFrames() launches if
 * there is no game yet or a relaunch was asked for, and launch() repeats until no attempt asks for
 * another. director() dereferences the game, so a launch must come before it.
 */
#include "app/application.h"

#include "core/log.h"
#include "engine/runtime/diagnostics.h"
#include "frame/services.h"

namespace app {

core::Result<> Application::betweenFrames() {
    if (!_game || _host.launch.relaunchRequested) {
        if (auto launched = launch(); !launched) return launched;
    }
    _game->activate();
    _game->frame().deliverCallbacks();
    return {};
}

core::Result<> Application::launch() {
    // The launcher asks for one more launch when it has applied patches or deleted the update directory.
    do {
        launchOnce();
    } while (_host.launch.relaunchRequested);
    if (!_game->isEntered()) return core::Error{"the game could not start"};
    return {};
}

engine::Director& Application::director() const {
    return _game->frame().director;
}

void Application::launchOnce() {
    const bool isRelaunch = _game != nullptr;
    if (isRelaunch) core::logLine("restart launcher start...");
    _game.reset();
    // Cleared only once the old game is gone, because ~Game() reads it to tell a requested
    // relaunch from an exit.
    _host.launch.relaunchRequested = false;
    ++_launchCount;
    _game = std::make_unique<Game>(_host);
    director().diagnostics().guard([this] { _game->start(_startUpHook); });
    if (isRelaunch) core::logLine("restart launcher end");
}

}  // namespace app
