/*
 * Keeps what a start cost between takeEnergy and the moment the level is built or fails. settle
 * and giveBack both claim it through take, so one start can't be both counted and refunded.
 */
#include "player/level/pending_start.h"

#include <utility>

#include "player/events/adventure_info.h"
#include "player/level/level_start.h"
#include "player/profile/user_data.h"
#include "player/store/superpack_info.h"

namespace player {

bool PendingStart::takeEnergy(int level) {
    Energy& energy = _userData.energy;
    // Under unlimited energy 0 is remembered, so giveBack adds no hearts that were never paid.
    const int cost = energy.isUnlimit() ? 0 : Energy::kLevelCost;
    if (!energy.costEnergy()) return false;
    _held = Held{.level = level, .energy = cost};
    return true;
}

void PendingStart::settle(int level) {
    if (!take(level)) return;
    _userData.getAdvInfo().addOneDayTime();
    _userData.getSuperPackInfo().markPlayTime();
    LevelStart::reportStartBoosters(_context, _userData);
}

bool PendingStart::giveBack(int level) {
    const std::optional<Held> held = take(level);
    if (!held) return false;
    if (held->energy > 0) _userData.energy.addHeart(held->energy);
    const bool gaveBoosters = LevelStart::giveBackStartBoosters(_userData);
    return held->energy > 0 || gaveBoosters;
}

std::optional<PendingStart::Held> PendingStart::take(int level) {
    // A call for another level leaves the pending start in place.
    if (!_held || _held->level != level) return std::nullopt;
    return std::exchange(_held, std::nullopt);
}

}  // namespace player
