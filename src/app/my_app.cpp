/*
 * Shows the first scene and reacts when the app goes to the background or returns. Going away
 * records the touch state and the time; coming back uses them either to reload through the
 * launcher or to carry on. Other layers join in through hooks, each run under the director's
 * guard.
 */
#include "app/my_app.h"

#include "app/main_scene.h"
#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/events/events.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/scheduler.h"
#include "frame/services.h"
#include "frame/updater/updater_manager.h"

namespace app {

MyApp::MyApp(frame::Services& frame, frame::UpdaterManager& appLauncher) : _frame(frame), _appLauncher(appLauncher) {
    _appStateListener = frame.director.events().onAppState([this](engine::AppState state) {
        state == engine::AppState::background ? onEnterBackground() : onEnterForeground();
    });
}

void MyApp::run() {
    _frame.director.replaceScene<MainScene>();
}

void MyApp::onEnterBackground() {
    core::logLine("############# onEnterBackground()");
    // Read before the hooks run, so that a hook that switches touch off does not change what is
    // restored later.
    _touchState = _frame.director.events().isEnabled();
    runHooks(_backgroundHooks);
    _onEnterBackGroundTime = _frame.host.clock.now();
    _frame.director.audio().pauseMusic();
}

void MyApp::onEnterForeground() {
    core::logLine("############# onEnterForeground()");
    if (checkReloadGame()) {
        reloadGame();
    } else {
        _frame.director.events().setEnabled(_touchState);
        // Music and the resume hooks wait for the next tick, whereas the foreground hooks below
        // run at once, even when the game reloads.
        _nextFrame = _frame.director.scheduler().nextTick([this] { resume(); });
    }
    runHooks(_foregroundHooks);
}

bool MyApp::checkReloadGame() const {
    // Without an earlier move to the background there is no time to measure from.
    if (!_onEnterBackGroundTime) return false;
    // A changed language reloads after any absence. Otherwise 7200 seconds away still resumes, and
    // 7201 reloads.
    return _frame.localization.checkLanguageChange() ||
           _frame.host.clock.now() - *_onEnterBackGroundTime > kReloadAfter;
}

void MyApp::reloadGame() {
    _frame.director.events().setEnabled(false);  // No touch may reach the old screens.
    _appLauncher.restartLauncher();
}

void MyApp::resume() {
    runHooks(_resumeHooks);
    if (_frame.settings.isMusicEnabled()) _frame.director.audio().resumeMusic();
}

void MyApp::runHooks(const std::vector<Hook>& hooks) {
    for (const Hook& hook : hooks) _frame.director.diagnostics().guard(hook);
}

}  // namespace app
