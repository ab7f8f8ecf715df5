#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/obs_collection.h"
#include "core/tool_type.h"

namespace board {

enum class LevelMode { normal = 0, fish = 1, christmas = 2 };

/// The mode that a level's number asks for.
LevelMode levelModeOf(int level);

/// The boosters bought on the start popup.
struct InitTools {
    bool rearrange = false;
    bool moveadd5 = false;
    bool arrowsetting = false;
};

/// All that a level needs to know of the world outside it. With the record and the inputs it fixes the whole game.
struct LevelFacts {
    std::uint64_t seed = 0;
    /// The level that the player has reached, which opens the booster slots.
    int curLevel = 1;
    /// The player has won this level before.
    bool hasStar = false;
    bool copyChallenge = false;
    /// The Easter event shows for this level.
    bool easter = false;
    /// The cake event is running.
    bool cake = false;
    /// The player's side in the team contest: cat or dog.
    std::optional<core::Obs> team;
    /// What the fish adventure's current group adds to the level number.
    int fishGroupLevel = 0;
    /// The player has seen the tip about the deer.
    bool deerGuided = false;
    InitTools initTools;
};

/// The three slots of the booster bar, left to right.
std::array<core::ToolType, 3> getToolConfigByLevel(int level, const LevelFacts& facts);

}  // namespace board
