#pragma once

#include <string_view>

#include "player/events/team.h"

namespace screens {

/// The pictures and the words of one side of the contest.
struct TeamLook {
    /// Cats stand on the left, at -1, and dogs on the right, at 1.
    float side;
    std::string_view card;
    std::string_view badge;
    std::string_view cheer;
    std::string_view liquid;
    std::string_view surface;
    std::string_view description;
};

const TeamLook& lookOf(player::Team team);

}  // namespace screens
