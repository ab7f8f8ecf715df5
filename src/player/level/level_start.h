#pragma once

#include <array>

#include "core/tool_type.h"
#include "player/context.h"

namespace player {

class PendingStart;
class UserData;

/// A booster that coins buy for one start.
struct StartSlot {
    core::ToolType booster;
    int cost;
    /// Decided by the level about to be played, however far the player has come.
    int fromLevel;
};

inline constexpr std::array<StartSlot, 3> kStartSlots{{
    {core::ToolType::moveadd5, 5000, 10},
    {core::ToolType::rearrange, 3000, 12},
    {core::ToolType::arrowsetting, 10000, 16},
}};

/// What the player pays to start a main level. A chosen booster is paid at once, and held by the profile.
class LevelStart {
public:
    enum class Choice { locked, chosen, givenBack, needCoins };
    enum class Outcome { started, notReached, needEnergy };

    LevelStart(UserData& userData, PendingStart& pending, int level)
        : _userData(userData), _pending(pending), _level(level) {}

    bool isOpen(const StartSlot& slot) const { return _level >= slot.fromLevel; }
    bool isChosen(const StartSlot& slot) const;
    Choice toggle(const StartSlot& slot);

    /// Takes the energy, which the level holds until it is built. A level that is not reached yet gives the boosters
    /// back instead.
    Outcome start();
    /// Refunds every chosen booster.
    void closeCheck() { giveBackStartBoosters(_userData); }

    /// Refunds one of each booster that the profile holds for the next level; false when it holds none.
    static bool giveBackStartBoosters(UserData& userData);
    /// Reports the coins spent on the boosters that the profile holds for the next level.
    static void reportStartBoosters(const Context& context, const UserData& userData);

private:
    UserData& _userData;
    PendingStart& _pending;
    int _level;
};

}  // namespace player
