#pragma once

#include <optional>

#include "player/context.h"

namespace player {

class UserData;

/// What the start of a main level took, held until its level is built: a level that can't be built costs nothing.
/// The boosters chosen for it are held by the profile.
class PendingStart {
public:
    PendingStart(const Context& context, UserData& userData) : _context(context), _userData(userData) {}

    /// Takes the energy of a start of `level`. False, and no change, when energy is short.
    bool takeEnergy(int level);
    /// The level is built: its start is counted, and the coins of its boosters are reported as spent.
    void settle(int level);
    /// The level can't be built: its energy and its boosters' coins come back. False when its start took nothing.
    bool giveBack(int level);

private:
    struct Held {
        int level;
        int energy;
    };

    /// The start of this level, which is then no longer pending.
    std::optional<Held> take(int level);

    const Context& _context;
    UserData& _userData;
    std::optional<Held> _held;
};

}  // namespace player
