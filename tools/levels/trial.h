#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/level/csv_file_reader.h"
#include "core/json.h"

namespace levels {

/// What the bot's games on one level came to.
struct Trial {
    int level = 0;
    int plays = 0;
    std::int64_t ticks = 0;
    /// The wins with one, two and three stars.
    std::array<int, 3> stars{};
    /// Of each win, in rising order: the score, and the moves that were not needed.
    std::vector<int> winScores;
    std::vector<int> spareMoves;
    /// One line for each game that stalled, with the seed that repeats it.
    std::vector<std::string> stalls;

    int wins() const { return static_cast<int>(winScores.size()); }
    core::Json report() const;
};

/// Plays `level` `plays` times; game i of a level has the same seed whatever else is played. A fish page is played as
/// the first page of an adventure. Fails for a record that can't be loaded or started.
core::Result<Trial> tryLevel(board::CSVFileReader& reader, int level, int plays, std::uint64_t seed);

}  // namespace levels
