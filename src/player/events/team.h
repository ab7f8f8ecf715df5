#pragma once

#include <cstdint>

namespace player {

/// The sides of the team contest. The numbers are those of the two animals' pieces.
enum class Team { none = -1, cat = 1, dog = 2 };

struct TeamTotals {
    std::int64_t catNum = 0;
    std::int64_t dogNum = 0;

    /// The dogs win a tie.
    Team winner() const { return catNum > dogNum ? Team::cat : Team::dog; }
    bool operator==(const TeamTotals&) const = default;
};

}  // namespace player
