#pragma once

#include <string>
#include <vector>

#include "core/json.h"

namespace bench {

/// Plays the game on the map against hosts on loopback, whose answers come over the frames that they take, as in a
/// window. Each answer is the longest that a sound server sends, and then a hostile one many times longer: a gift
/// code, the three lists of the calendar, the list of patches, and the patches themselves. Then every endpoint of the
/// game server at its longest answer, as the real server builds it. Each figure is that of the
/// frames from the request until a few frames after the game has dealt with the answer.
core::Json measureLongReplies();

/// The names of the hostile shapes that the benchmark serves.
std::vector<std::string> shapeNames();
/// Serves the shape to every request on loopback, and prints the address, until SIGINT or SIGTERM.
void serveUntilStopped(const std::string& shape);

}  // namespace bench
