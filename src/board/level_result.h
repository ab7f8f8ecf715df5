#pragma once

#include <array>
#include <map>
#include <vector>

#include "board/level_facts.h"

namespace board {

/// The progress towards one target.
struct TargetCounter {
    core::Obs type = core::Obs::none;
    /// What the level asks for; 0 for a target that counts up.
    int totalCount = 0;
    /// What is still to collect (below 0 after a surplus), or the catch of a target that counts up.
    int number = 0;
    /// What the label shows. It follows `number` as the flying icons arrive.
    int shown = 0;

    /// Fish and hats are a catch, not a goal.
    bool countsUp() const { return type == core::Obs::fish || type == core::Obs::hat; }
    int done() const { return totalCount - number; }
};

/// How many of each kind were cleared or collected.
using Tally = std::map<core::Obs, int>;

/// How a level stands: what the end screens show and the level report sends.
struct LevelResult {
    /// As GameModel::getLevel.
    int level = 0;
    LevelMode mode = LevelMode::normal;
    bool copyChallenge = false;
    /// Never on an event level or a skipped one.
    bool victory = false;
    bool skipped = false;
    /// The first win of a main level.
    bool firstPass = false;
    /// The thresholds reached; 0 for a lost main level.
    int stars = 0;
    int score = 0;
    /// Paid for the coin pieces collected.
    int bonusCoin = 0;
    int eggs = 0;
    /// The fish or hats of an event level, and the coins that its stars are worth.
    int caught = 0;
    int eventCoins = 0;
    std::vector<TargetCounter> targets;

    std::array<int, 3> starScore{};
    int moveLimit = 0;
    int usedMoves = 0;
    int seconds = 0;
    /// A booster or bought moves helped.
    bool itemUsed = false;
};

}  // namespace board
