#pragma once

#include <functional>
#include <memory>

namespace boardview {
class Services;
}

namespace desktop {
class Services;
}

namespace frame {
class Services;
class UpdaterManager;
struct Host;
}  // namespace frame

namespace player {
class Presenter;
class Services;
}  // namespace player

namespace ui {
class Services;
}

namespace app {

class MyApp;

/// One launch of the game. It owns the services of every layer, builds them in start-up order and destroys them in
/// reverse; a relaunch replaces the whole object. What joins the layers is in app/wiring, one file for each.
class Game {
public:
    /// Called once the phone side is there and before anything has called it, so that a test can replace part of it.
    using StartUpHook = std::function<void(frame::Services&)>;

    /// Starts the frame and the launcher.
    explicit Game(frame::Host& host);
    ~Game();

    /// Runs the launcher and, unless that asks for a relaunch, starts the other layers and shows the first scene.
    void start(const StartUpHook& hook);
    /// Whether start() got as far as the first scene.
    bool isEntered() const { return _isEntered; }
    /// Makes this the game that nodes reach.
    void activate() const;

    frame::Services& frame() const { return *_frame; }
    frame::UpdaterManager& appLauncher() const { return *_appLauncher; }
    desktop::Services& desktop() const { return *_desktop; }
    player::Services& player() const { return *_player; }
    ui::Services& ui() const { return *_ui; }
    boardview::Services& boardview() const { return *_boardview; }
    MyApp& gameApp() const { return *_gameApp; }

private:
    void startLayers();

    std::unique_ptr<frame::Services> _frame;
    std::unique_ptr<frame::UpdaterManager> _appLauncher;
    std::unique_ptr<desktop::Services> _desktop;
    std::unique_ptr<player::Presenter> _presenter;
    std::unique_ptr<player::Services> _player;
    std::unique_ptr<ui::Services> _ui;
    std::unique_ptr<boardview::Services> _boardview;
    std::unique_ptr<MyApp> _gameApp;
    bool _isEntered = false;
};

}  // namespace app
