#pragma once

#include "player/store/reward.h"

namespace player {

/// A reward for reaching a count. The milestones of an event are numbered from 1 and claimed in order.
struct Milestone {
    int target;
    Rewards rewards;
};

enum class MilestoneState { locked, reached, claimed };

/// The state of milestone `number`, for a player at `count` who has claimed `claimedSoFar` milestones.
inline MilestoneState stateOf(const Milestone& milestone, int number, int count, int claimedSoFar) {
    if (count < milestone.target) return MilestoneState::locked;
    return claimedSoFar < number ? MilestoneState::reached : MilestoneState::claimed;
}

}  // namespace player
