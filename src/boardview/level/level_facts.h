#pragma once

#include "board/level_facts.h"

namespace player {
class UserData;
}

namespace boardview {

/// What a level must know of the profile and the running events.
board::LevelFacts gatherLevelFacts(player::UserData& profile, int level, std::uint64_t seed);

}  // namespace boardview
