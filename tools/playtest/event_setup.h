#pragma once

#include <vector>

#include "harness/harness.h"
#include "harness/shared_server.h"
#include "player/events/team.h"
#include "player/live/live_records.h"

namespace playtest {

/// Lets a game that has just been launched fetch the server's calendar, and saves its player as being at `level`.
void reachLevel(harness::Harness& game, int level);

/// Gives the player a friend on the server for each of these scores, which they have uploaded in the open window of
/// the fish adventure, the Christmas event or the copy challenge. The game knows the friends, but not yet their scores.
void addRivals(harness::SharedServer& server, harness::Harness& game, player::ActivityType activity,
               const std::vector<int>& scores);

/// Lets a stranger score these points for a team in the open window of the contest. Once for each team.
void addTeamPoints(harness::SharedServer& server, harness::Harness& game, player::Team team, int points);

}  // namespace playtest
