/*
 * Derives a level's mode from its number, and the boosters on offer from that number and the
 * player's facts.
 */
#include "board/level_facts.h"

namespace board {
namespace {

constexpr int kLevelsPerFamily = 1000;

struct BoosterSlot {
    core::ToolType type;
    /// The progress at which it opens.
    int opensAt;
};

constexpr BoosterSlot kSlots[] = {
    {core::ToolType::forceremove, 10},
    {core::ToolType::rearrange, 12},
    {core::ToolType::arrowsetting, 16},
};

}  // namespace

LevelMode levelModeOf(int level) {
    // Integer division: 999 gives 0 and so normal, 2005 gives 2 and so christmas, and 3000 falls
    // back to normal.
    switch (level / kLevelsPerFamily) {
        case 1: return LevelMode::fish;
        case 2: return LevelMode::christmas;
        default: return LevelMode::normal;
    }
}

std::array<core::ToolType, 3> getToolConfigByLevel(int level, const LevelFacts& facts) {
    const bool allOpen = level > kLevelsPerFamily || facts.copyChallenge;
    std::array<core::ToolType, 3> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Unless all are open, curLevel 12 gives forceremove, rearrange, lock.
        slots[i] = allOpen || facts.curLevel >= kSlots[i].opensAt ? kSlots[i].type : core::ToolType::lock;
    }
    return slots;
}

}  // namespace board
