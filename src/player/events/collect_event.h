#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/lifetime.h"
#include "player/events/event_context.h"
#include "player/live/live_records.h"
#include "player/reports/event_id.h"

namespace player {

class PlayerInfo;

/// How a tap on an event's Play button ends. Only `started` has spent anything.
enum class PlayStart { started, needDiamonds, noLevel };

/// What the fish adventure and the Christmas event share: a week of days, plays for diamonds, and a total that is
/// ranked among friends.
class CollectEvent {
public:
    static constexpr int kDays = 7;
    static constexpr int kPlayPrice = 20;

    struct Traits {
        ActivityType activity;
        int (PlayerInfo::*getCount)() const;
        void (PlayerInfo::*setCount)(int);
        std::string_view boardEvent;  ///< Posted when the friends' counts have arrived.
        EventId playBought;
        EventId playResult;
    };

    CollectEvent(const EventContext& context, const Traits& traits) : _context(context), _traits(traits) {}

    /// The window is open and the player has come far enough.
    bool isShown() const;
    /// The server's period, if it began after `startTime` or the record is bound to none (`boundLevel` absent): a game
    /// binds a record to a period and its id together, so a record without the id has never joined one.
    const ActivityRecord* periodAfter(core::Seconds startTime, std::optional<std::int64_t> boundLevel) const;
    /// The day of the period, if that has moved on from `day` and the week is not over.
    std::optional<int> dayAfter(int day) const;
    /// The first entry of the period's `openLevel`.
    std::optional<int> firstOpenLevel() const;

    /// Takes the price of a play and reports it. False when diamonds are short.
    bool payForPlay();

    /// Begins another period or another profile: sets the own card, and forgets the requests that are out.
    void restart(int total);
    /// Saves the day's new counters and has an open screen rebuild its Play button.
    void announceNewDay();
    /// Reports one play's result, and publishes the new total.
    void credit(std::optional<std::int64_t> period, int collected, int total);
    /// Fetches the friends' totals, and uploads the own one again if the server's differs.
    void askForBoard(std::optional<std::int64_t> period);
    /// The friends and the player, best first.
    std::vector<PlayerInfo> board() const;

private:
    void showOnCard(int total);
    void saveScore(std::int64_t period, int total);
    /// `asked` is the number of players whose totals were asked for.
    void takeBoard(std::int64_t period, const core::JsonReader& reply, int asked);

    const EventContext& _context;
    Traits _traits;
    core::Lifetime _requests;
};

}  // namespace player
