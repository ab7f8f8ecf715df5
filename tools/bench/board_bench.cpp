/*
 * Measures how many ticks a second the board model manages in two situations: whole games played
 * by the bot, on an open and on a crowded board, and a started game in which nobody moves. Each
 * benchmark builds its models with makeLevel and hands its tick total to reportTicks, so the
 * figures can be compared.
 */
#include <benchmark/benchmark.h>

#include "board/game_model.h"
#include "board/level/level_parser.h"
#include "levels/bot/play.h"

namespace {

constexpr const char* kOpenBoard = R"(
moves 30
target cat 60 dog 60
stars 10000 30000 60000
spawn cat 20 dog 20 ox 20 duck 20 pig 20
grid
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
)";

// The spawn numbers add up to 100 as on the open board: 3 of the 20 for pig go to cloud.
constexpr const char* kCrowdedBoard = R"(
moves 30
target cabbage 4 bubble 2
stars 10000 30000 60000
spawn cat 20 dog 20 ox 20 duck 20 pig 17 cloud 3
grid
.        .     .       .   .   .   #       .        out1
.        .     rat     .   .   .   .       .        .
>        >     belt0,6 .   .   .   hamster .        hamster
.        .     .       .   .   .   .       .        .
swamp    .     .       [   ]   .   .       octopus8 .
.        .     net     .   .   .   .       .        .
catstone .     .       .   .   web .       .        .
cabbage4 .     _       .   .   .   .       .        cabbage4
in1      grass bubble3 .   .   .   bubble3 cabbage4 cabbage4
)";

std::unique_ptr<board::GameModel> makeLevel(const char* text, std::uint64_t seed) {
    return *board::GameModel::create({*board::parseLevel(text, "benchmark")}, {.seed = seed});
}

void reportTicks(benchmark::State& state, std::int64_t ticks) {
    // A rate counter is divided by the measured time, so it needs the total over all iterations,
    // not an average.
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}

/// Whole games without a pause between moves, so nearly every tick has work. Decoding and the bot's thinking are
/// counted too. The aim is at least 300,000 ticks a second.
void playGames(benchmark::State& state, const char* level) {
    std::uint64_t seed = 0;
    std::int64_t ticks = 0;
    while (state.KeepRunning()) {
        // A new seed for each game varies the play, while starting from 1 gives every run the same
        // series of seeds.
        ++seed;
        ticks += levels::playGame(*makeLevel(level, seed), seed).ticks;
    }
    reportTicks(state, ticks);
}

void waitForThePlayer(benchmark::State& state) {
    // Made before the first KeepRunning, which starts the clock, so parsing and starting are not
    // timed.
    const auto model = makeLevel(kOpenBoard, 1);
    model->start();
    while (state.KeepRunning()) model->updateFrame();
    reportTicks(state, model->getTick());
}

BENCHMARK_CAPTURE(playGames, open, kOpenBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playGames, crowded, kCrowdedBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(waitForThePlayer);

}  // namespace
