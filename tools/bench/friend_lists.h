#pragma once

#include "core/json.h"
#include "harness/harness.h"

namespace bench {

/// On the map, takes in the longest answers that the game server sends, one at a time: the applicants, the friends
/// with every flag set, and the scores of all of them on every level; then answers the whole inbox at once, and takes
/// in a list of friends a hundred times longer than any server sends. The figures of each are under its name.
core::Json measureFriendLists(harness::Harness& game);

}  // namespace bench
