#pragma once

#include <cstdint>
#include <string>

namespace monkey {

struct Plan {
    std::uint64_t firstSeed = 1;
    int runs = 1;
    /// Of each run.
    std::int64_t ticks = 100'000;
    int jobs = 1;
    /// Print every action, and not only the last ones of a run that fails.
    bool trace = false;
    /// Where a run that fails leaves a picture of its screen; none if empty.
    std::string pictureFolder;
};

/// Gives each seed a process of its own, so that a crash, a hang or a leak is told with its seed and last actions like
/// any other failure. Answers the number of runs that failed.
int runAll(const Plan& plan);

}  // namespace monkey
