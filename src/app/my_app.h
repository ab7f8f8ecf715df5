#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/subscription.h"

namespace frame {
class Services;
class UpdaterManager;
}  // namespace frame

namespace app {

/// The application object: shows the first scene, and sees the game into the background and back.
class MyApp {
public:
    using Hook = std::function<void()>;

    /// After more than this time in the background, the game is loaded afresh.
    static constexpr core::Seconds kReloadAfter = 7200;

    MyApp(frame::Services& frame, frame::UpdaterManager& appLauncher);

    void run();

    /// The hooks of each kind run in the order in which they were added.
    void whenEnteringBackground(Hook hook) { _backgroundHooks.push_back(std::move(hook)); }
    /// At once on coming back.
    void whenEnteringForeground(Hook hook) { _foregroundHooks.push_back(std::move(hook)); }
    /// In the first frame after coming back, unless the game reloads.
    void whenResumed(Hook hook) { _resumeHooks.push_back(std::move(hook)); }

private:
    void onEnterBackground();
    void onEnterForeground();
    bool checkReloadGame() const;
    void reloadGame();
    void resume();
    void runHooks(const std::vector<Hook>& hooks);

    frame::Services& _frame;
    frame::UpdaterManager& _appLauncher;
    std::vector<Hook> _backgroundHooks;
    std::vector<Hook> _foregroundHooks;
    std::vector<Hook> _resumeHooks;
    bool _touchState = true;
    std::optional<core::Seconds> _onEnterBackGroundTime;
    core::Subscription _appStateListener;
    core::Subscription _nextFrame;
};

}  // namespace app
