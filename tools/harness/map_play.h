#pragma once

#include "harness/harness.h"

namespace harness {

/// Gives the profile the records of a player whose current level is this one, with one to three stars on each before.
void reachLevel(Harness& game, int level);

/// Shows the map at the current level at once, as on the way back from it.
void showMap(Harness& game);

}  // namespace harness
