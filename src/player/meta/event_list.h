#pragma once

#include <string>
#include <variant>
#include <vector>

#include "player/live/live_records.h"
#include "player/store/game_offer.h"
#include "player/store/reward.h"

namespace player {

class Services;

/// One row of the event list: a task that the server has set, or the offer of another game.
struct EventEntry {
    /// The numbers go to statistics.
    enum class Type { buyDiamonds = 1, energy = 2, offer = 3, invite = 4 };

    Type type;
    std::variant<ServerEvent, GameOffer> source;
    int count = 0;
    int target = 0;
    Goods reward;

    bool isClaimable() const { return count >= target; }
    /// Unique among the entries of its type.
    const std::string& id() const;
};

/// What can be claimed, then what is still open; in both groups the server's events come before the offers.
std::vector<EventEntry> listEvents(Services& player);
/// Pays a claimable entry, once. False when it pays nothing, also when the reward would pass what the bag holds,
/// which the player is told.
bool claimEvent(Services& player, const EventEntry& entry);

}  // namespace player
