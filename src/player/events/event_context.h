#pragma once

#include <cstdint>
#include <string>

#include "player/context.h"
#include "player/live/game_server.h"
#include "player/reports/event_id.h"
#include "player/store/reward.h"

namespace player {

class Identity;
class Progress;
class ToolModel;
class Wallet;

/// What the record of a timed event may use: the common services and four parts of the profile.
struct EventContext : Context {
    Identity& identity;
    const Progress& progress;
    Wallet& wallet;
    ToolModel& toolModel;

    /// Spends diamonds and reports it. False when they are short.
    bool pay(int diamonds, EventId eventId) const;
    /// Grants the rewards, and reports the claim with `value`.
    void reward(const Rewards& rewards, EventId eventId, int value = 1) const;
    /// The request signature of a score upload for that period.
    std::string signScore(std::int64_t period, int score) const;
    /// The fields of the fish adventure's and the Christmas event's upload to "festivalscore.php", in their order.
    Form festivalScoreForm(std::int64_t period, int score) const;
};

/// An event endpoint has accepted a request only if its `errorcode` is the number 0.
bool isSuccess(const core::JsonReader& reply);

}  // namespace player
