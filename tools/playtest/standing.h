#pragma once

#include <functional>

#include "harness/harness.h"

namespace playtest {

/// Throws if the profile holds less than nothing of anything, or is at a level that does not exist.
void checkBalances(const harness::Harness& game);

/// Throws if the player has lost something over `interruption`, which ends the game and loads it from its save.
void checkSaveSurvives(harness::Harness& game, const std::function<void()>& interruption);

}  // namespace playtest
