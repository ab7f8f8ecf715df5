#pragma once

#include "harness/harness.h"

namespace monkey {

/// Keeps its hands off until input is alive and the dimmer is in its place. Throws if that does not come about.
void checkRecovers(harness::Harness& game);

/// Throws if the rules of the running level, if there is one, are in a state that must not be.
void checkBoard();

}  // namespace monkey
