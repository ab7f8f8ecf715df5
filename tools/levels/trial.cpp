/*
 * Lets the bot play one level a number of times and sums up the games. `tryLevel` derives a seed
 * for each game, builds a fresh model, plays it and has `count` add the outcome to the trial. The
 * lists are sorted once at the end, which `report` relies on when it picks its percentiles.
 */
#include "levels/trial.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/level_manager.h"
#include "core/random.h"
#include "levels/bot/play.h"

namespace levels {
namespace {

using Model = core::Result<std::unique_ptr<board::GameModel>>;

/// The seven pages of the fish group that holds `page`, starting with that page and going round.
Model startFishAdventure(board::CSVFileReader& reader, int page, const board::LevelFacts& facts) {
    // The place of the page within its group. From place 5 of 7, the offsets run 5, 6, 0, 1, 2, 3,
    // 4.
    const int place = (page - board::kFirstFishLevel) % board::kFishPagesPerGroup;
    std::vector<board::LevelConfig> pages;
    for (int i = 0; i < board::kFishPagesPerGroup; ++i) {
        auto record = reader.getRecordConfig(page - place + (place + i) % board::kFishPagesPerGroup);
        if (!record) return record.error();
        pages.push_back(*std::move(record));
    }
    return board::GameModel::create(std::move(pages), facts);
}

Model startLevel(board::CSVFileReader& reader, int level, std::uint64_t seed) {
    const board::LevelFacts facts{.seed = seed, .curLevel = level, .deerGuided = true};
    if (board::levelModeOf(level) == board::LevelMode::fish) return startFishAdventure(reader, level, facts);
    return board::GameModel::createConfigWithLevel(reader, level, facts);
}

// A lost game adds its ticks and nothing else. Stars run from 1 to 3 and the array from 0; `at`
// throws for a win outside that range.
void count(Trial& trial, const Game& game) {
    trial.ticks += game.ticks;
    if (!game.result.victory) return;
    ++trial.stars.at(game.result.stars - 1);
    trial.winScores.push_back(game.result.score);
    trial.spareMoves.push_back(game.movesAtLastTurn - 1);
}

/// The values at 0 %, 5 %, ... 100 % of a sorted list.
core::Json spreadOf(const std::vector<int>& sorted) {
    constexpr std::size_t kSteps = 20;
    auto spread = core::Json::list();
    // Of 41 values every second one is taken; with fewer than 21, some repeat. The test for
    // emptiness also keeps size() - 1 from wrapping round.
    for (std::size_t step = 0; step <= kSteps && !sorted.empty(); ++step)
        spread.push(sorted[(sorted.size() - 1) * step / kSteps]);
    return spread;
}

}  // namespace

core::Json Trial::report() const {
    return core::Json::object({
        {"level", level},
        {"hard", board::isDifficultLevel(level)},
        {"plays", plays},
        {"wins", wins()},
        {"stalls", stalls.size()},
        {"ticks", ticks},
        {"stars", core::Json::listOf(stars)},
        {"winScores", spreadOf(winScores)},
        {"spareMoves", spreadOf(spareMoves)},
    });
}

core::Result<Trial> tryLevel(board::CSVFileReader& reader, int level, int plays, std::uint64_t seed) {
    Trial trial{.level = level, .plays = plays};
    // The seed goes through a generator before the level is added. With a plain sum, seed 1 on
    // level 2 would repeat the games of seed 2 on level 1.
    core::Random seeds(core::Random(seed).next() + level);
    for (int play = 0; play < plays; ++play) {
        const std::uint64_t gameSeed = seeds.next();
        const Model model = startLevel(reader, level, gameSeed);
        if (!model) return model.error();
        // The complement differs from the model's seed yet follows from it, so the one seed in a
        // stall's line is enough to repeat the game.
        const Game game = playGame(**model, ~gameSeed);
        count(trial, game);
        if (game.stall) trial.stalls.push_back(fmt::format("level {}, game seed {}: {}", level, gameSeed, *game.stall));
    }
    std::ranges::sort(trial.winScores);
    std::ranges::sort(trial.spareMoves);
    return trial;
}

}  // namespace levels
