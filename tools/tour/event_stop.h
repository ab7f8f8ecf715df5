#pragma once

#include "harness/shared_server.h"
#include "player/live/live_records.h"
#include "tour/stop.h"

namespace tour {

/// A stop on the real server, in a window of that event, for a player who may take part. `visit` starts on the plain
/// backdrop, and what it opens is given time to settle.
Stop duringEvent(std::string name, player::ActivityType activity,
                 std::function<void(harness::Harness&, harness::SharedServer&)> visit);

}  // namespace tour
