#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/game_model.h"
#include "levels/bot/bot.h"

namespace board::test {

/// Something that the player does between two steps.
struct Input {
    /// The steps taken before it.
    std::int64_t tick = 0;
    /// drag, shovel, special, reshuffle, ox, bottle, buy, continue, decline or dismiss.
    std::string verb;
    Cell first;
    Cell second;
};

void apply(GameModel& model, const Input& input);

/// Plays like the bot, but also fumbles, uses boosters, pays to go on, and taps while the board is busy.
class RestlessPlayer {
public:
    explicit RestlessPlayer(std::uint64_t seed) : _bot(seed), _random(seed) {}

    std::optional<Input> choose(const GameModel& model);

private:
    Input anything(const GameModel& model);

    levels::Bot _bot;
    core::Random _random;
    int _purchases = 0;
};

}  // namespace board::test
