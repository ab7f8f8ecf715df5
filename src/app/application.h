#pragma once

#include "app/game.h"
#include "core/result.h"

namespace engine {
class Director;
}

namespace app {

/// Keeps a game running on a host, through all its relaunches. Whoever owns the main loop calls betweenFrames() before
/// each frame of director().
class Application {
public:
    explicit Application(frame::Host& host, Game::StartUpHook startUpHook = {})
        : _host(host), _startUpHook(std::move(startUpHook)) {}

    /// Launches or relaunches the game when that is due, then delivers the callbacks that have come. Fails when the
    /// game could not start; the error has been reported by then.
    core::Result<> betweenFrames();
    /// Launches the game, in place of the one that runs.
    core::Result<> launch();

    /// Both change with each launch.
    Game& game() const { return *_game; }
    engine::Director& director() const;
    int launchCount() const { return _launchCount; }

private:
    void launchOnce();

    frame::Host& _host;
    Game::StartUpHook _startUpHook;
    std::unique_ptr<Game> _game;
    int _launchCount = 0;
};

}  // namespace app
