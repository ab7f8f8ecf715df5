#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace tour {

/// One picture of the tour.
struct Stop {
    /// Unique within its area.
    std::string name;
    /// Takes a game that has just been launched to the moment that is to be drawn.
    std::function<void(harness::Harness&)> visit;
    /// Changes how that game is launched.
    std::function<void(harness::Options&)> setUp{};
};

using Stops = std::vector<Stop>;

/// Long enough for a popup and all on it to have bounced in.
inline constexpr double kSettleSeconds = 1.2;

/// Replaces the scene with a plain one, for a popup to be seen over.
void showBackdrop(harness::Harness& game);

#define AREA(name) Stops name##Stops();
#include "areas.inc"
#undef AREA

}  // namespace tour
