#pragma once

#include <functional>

#include "core/random.h"
#include "playtest/level_driver.h"

namespace screens {
class LayerMap;
}

namespace playtest {

/// Somebody who wants to get on, and does by touches alone what the screen suggests: plays the current level with the
/// bot's swaps, tries again after a loss, waits for energy, pays at a gate that wants more stars, and backs out of
/// everything else. It can take over wherever the game is.
///
///     playtest::Player player(game);
///     player.playUntil([&] { return player.movesMade() == 10; });
class Player {
public:
    explicit Player(harness::Harness& game) : _game(game) {}
    virtual ~Player() = default;

    /// Throws when it has tried for a long time without getting to make a move.
    void playUntil(const std::function<bool()>& done);
    /// Looks at the screen once, and does one thing or waits a moment.
    void glance();

    int movesMade() const { return _movesMade; }

protected:
    /// Makes a swap on the running level.
    virtual void move() { _driver.botMove(); }
    /// Whether to pay for more moves, now that they are offered.
    virtual bool wantsMoreMoves() { return false; }
    /// A popup has come to rest in front, and is about to be answered.
    virtual void notice(const engine::Node& /*popup*/) {}

    harness::Harness& _game;
    LevelDriver _driver{_game};

private:
    void playBoard();
    void answer(engine::Node& popup);
    void dismiss(engine::Node& popup);
    void goOnFrom(screens::LayerMap& page);
    void reachFor(const engine::Node& target);
    /// False when the popup does not show that text or picture.
    bool tapText(engine::Node& popup, std::string_view key);
    bool tapIfThere(const engine::Node* node);

    core::Random _random{1};
    int _movesMade = 0;
    /// From the tap on something that costs diamonds until the next move.
    bool _isSpending = false;
};

}  // namespace playtest
