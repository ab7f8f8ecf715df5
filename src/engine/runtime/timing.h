#pragma once

namespace engine {

/// Whether `elapsed` seconds cover `duration`. Forgives rounding, so that 0.2 s is always exactly twelve ticks.
constexpr bool hasReached(double elapsed, double duration) {
    constexpr double kTolerance = 1e-4;
    return elapsed + kTolerance >= duration;
}

}  // namespace engine
