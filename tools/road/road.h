#pragma once

#include <cstdint>

#include "board/level/level_manager.h"

namespace road {

struct Plan {
    std::uint64_t seed = 1;
    /// The road ends when the last level of this page is won.
    int pages = board::kPageCount;
    /// In pages. Between two restarts a leak has time to show.
    int restartEvery = 8;
};

/// Plays from a fresh profile, by touches alone and with the real server, and prints a line of JSON for each page.
/// Throws when the game reports an error, the player is stuck, the save loses something, or the heap keeps growing.
void travel(const Plan& plan);

}  // namespace road
