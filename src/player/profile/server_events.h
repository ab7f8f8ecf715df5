#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/context.h"
#include "player/live/live_records.h"

namespace player {

class Archive;
class EnergyBags;
class Wallet;

/// The player's progress in the server's events: tasks with a window and a reward.
class ServerEvents {
public:
    /// The count of an event that is claimed or unknown.
    static constexpr int kClaimed = -1;

    ServerEvents(const Context& context, Wallet& wallet, EnergyBags& bags)
        : _context(context), _wallet(wallet), _bags(bags) {}

    void reset() { _entries.clear(); }
    void serialize(Archive& archive);

    /// Follows the calendar's event list: new events start, those no longer listed are dropped.
    void createEvent();
    /// Counts `amount` towards every unclaimed event of the type.
    void dealEvent(ServerEventType type, int amount);
    int getEventCount(const std::string& id) const;
    /// Pays the reward, once. False when the event is claimed or unknown.
    bool completeEvent(const ServerEvent& event);

    /// The events whose window is open, in the server's order.
    std::vector<ServerEvent> getValidEventInfo() const;
    /// How many of those can be claimed.
    int getCompleteEventCount() const;
    /// Some event is open and some event is unclaimed.
    bool isEventInfoShow() const;
    std::optional<core::Seconds> getEventRemainTime(const std::string& id) const;

private:
    struct Entry {
        int count;
        ServerEventType type;
    };

    bool takesPart(const ServerEvent& event) const;

    const Context& _context;
    Wallet& _wallet;
    EnergyBags& _bags;
    std::map<std::string, Entry> _entries;
};

}  // namespace player
