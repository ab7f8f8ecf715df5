/*
 * Grows a profile in a harness game until it settles, restarts the game on it and times repeated
 * calls of bringBackStamps() on this thread's CPU clock. The report gives the size of the saved
 * profile with the middle and the slowest time.
 */
#include "bench/largest_profile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "bench/frame_meter.h"
#include "harness/largest_profile.h"
#include "harness/shared_server.h"
#include "player/services.h"

namespace bench {
namespace {

constexpr int kTries = 20;

double rounded(double millis) {
    return std::round(millis * 1e3) / 1e3;
}

}  // namespace

core::Json measureLargestProfile() {
    // The real game server answers, as the profile is grown against it in the tests.
    harness::SharedServer server;
    harness::Harness game({.sharedServer = &server});
    harness::playLong(game);
    const harness::LargestProfile largest = harness::growLargestProfile(game);
    // Figures for a profile that could still grow would not be those of the largest, so there is
    // no report at all.
    if (!largest.settled || !largest.unsampled.empty()) throw std::runtime_error("the profile does not stop growing");
    harness::restartOn(game, largest.grown);
    player::UserData& profile = game.game().player().userData;

    std::vector<double> millis;
    // Each try works on the profile as the one before left it.
    for (int each = 0; each < kTries; ++each) {
        const double start = cpuMillis();
        profile.bringBackStamps();
        millis.push_back(cpuMillis() - start);
    }
    // The figures are read by position: of 20 sorted tries, index 10 is the upper of the two
    // middle ones, and the last is the slowest.
    std::ranges::sort(millis);
    return core::Json::object({{"profile_bytes", profile.getDataToSave().dump().size()},
                               {"bring_back_stamps_cpu_ms_p50", rounded(millis[millis.size() / 2])},
                               {"bring_back_stamps_cpu_ms_max", rounded(millis.back())}});
}

}  // namespace bench
