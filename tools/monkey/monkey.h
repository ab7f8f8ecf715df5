#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/random.h"
#include "monkey/starts.h"
#include "monkey/weather.h"
#include "playtest/player.h"

namespace monkey {

/// Does at random whatever a person, a phone or a server can do to the game. It acts in bursts. After each the game
/// must come to its senses, and after some a sensible player takes over, who must get to make a move on a board.
class Monkey {
public:
    /// Is told of each action before it is done.
    using Journal = std::function<void(std::string_view line)>;

    Monkey(Start& start, std::uint64_t seed, Journal journal);

    /// Throws a harness::Failure at the first thing that is wrong. The same seed does the same things.
    void run(std::int64_t ticks);

private:
    void burst();
    void act();
    void pause();
    void countTicks();
    void note(std::string_view action);

    engine::Vec2 anywhere();
    /// Mostly the middle of a control on the front popup, sometimes of whatever else is drawn.
    engine::Vec2 aim();
    /// Prefers the controls that it has touched least, which takes it into the game's corners.
    engine::Vec2 pickCuriously(const std::vector<engine::Node*>& controls, const engine::Node& screen);

    void tap();
    void hammer();
    void drag();
    void holdAndAct();
    void pinch();
    void wheel();
    void type();
    void back();
    void swapOrTap();
    void playSensibly();
    void leaveAndReturn();
    void jumpClock();
    void restart();
    void signIn();
    void changeWeather();

    harness::Harness& _game;
    core::Random _random;
    Journal _journal;
    Weather _weather;
    playtest::Player _player{_game};
    playtest::LevelDriver _driver{_game};
    std::map<std::string, int> _visits;
    std::int64_t _ticks = 0;
    std::int64_t _directorTicks = 0;
    bool _isHolding = false;
};

}  // namespace monkey
