/*
 * Keeps a count for each event id, follows the calendar's list with it, and pays rewards. Counts
 * start in createEvent(), grow in dealEvent() and end at kClaimed in completeEvent(). The queries
 * combine these counts with the calendar's windows, so an event that is listed but has no entry
 * yet reads as claimed until createEvent() has run.
 */
#include "player/profile/server_events.h"

#include <algorithm>

#include "core/server_limits.h"
#include "core/text.h"
#include "player/amounts.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/profile/energy_bags.h"
#include "player/profile/wallet.h"
#include "player/reports/event_tracker.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/social_state.h"

namespace player {

void ServerEvents::serialize(Archive& archive) {
    // The loader only adds or overwrites entries, so without this reset those of the profile held
    // before would remain.
    if (archive.isLoading()) reset();
    const auto isEntry = [](const std::string& id, const core::JsonReader& entry) {
        // Both numbers must be present, because loadEntry() dereferences them without a test.
        return !id.empty() && id.size() <= core::kLongestId && entry["count"].integer() && entry["type"].integer();
    };
    const auto loadEntry = [this](const std::string& id, const core::JsonReader& entry) {
        _entries[id] = {*entry["count"].integer(), ServerEventType{*entry["type"].integer()}};
    };
    // The profile keeps an entry only for each task that the server lists.
    const auto load = [&](const core::JsonReader& saved) {
        for (const auto& [id, entry] : saved.members(core::kMostCalendarEntries, isEntry)) loadEntry(id, entry);
        // Entries found by number take the number as their id, so entry 3 becomes "3". They pass
        // the same check, and replace a member already read under that id.
        for (const auto& [id, entry] : numberedEntries(saved, {1, core::kMostCalendarEntries})) {
            if (isEntry(std::to_string(id), entry)) loadEntry(std::to_string(id), entry);
        }
    };
    const auto save = [this] {
        auto saved = core::Json::object();
        for (const auto& [id, entry] : _entries) {
            saved.add(id, core::Json::object({{"count", entry.count}, {"type", core::toInt(entry.type)}}));
        }
        return saved;
    };
    archive.field("eventInfo", load, save);
}

void ServerEvents::createEvent() {
    std::map<std::string, Entry> listed;
    for (const auto& event : _context.calendar.events()) {
        const auto known = _entries.find(event.event);
        // An energy event starts with a count of 1, the other types with 0.
        const Entry fresh{event.type == ServerEventType::energy ? 1 : 0, event.type};
        // A known entry is carried over whole, so a claimed event stays at -1 and cannot pay again
        // while it is listed. If the list repeats an id, emplace() keeps the first.
        listed.emplace(event.event, known == _entries.end() ? fresh : known->second);
    }
    _entries = std::move(listed);
    _context.save.saveData();
}

void ServerEvents::dealEvent(ServerEventType type, int amount) {
    for (auto& [id, entry] : _entries) {
        // Claimed entries must be skipped: adding 1 to -1 would give 0 and open the event again.
        if (entry.type == type && entry.count >= 0) addTo(entry.count, amount);
    }
    _context.save.saveData();
}

int ServerEvents::getEventCount(const std::string& id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? kClaimed : found->second.count;
}

bool ServerEvents::completeEvent(const ServerEvent& event) {
    // An unknown id also reads as -1, so past this line the entry exists and the index below adds
    // none.
    if (getEventCount(event.event) < 0) return false;
    // The event is closed before the reward is paid, so a second call returns false.
    _entries[event.event].count = kClaimed;
    _context.save.saveData();

    switch (event.type) {
        case ServerEventType::buyDiamonds: _wallet.addDiamond(event.reward); break;
        // An invite is logged and then falls through to be paid in energy bags, as an energy event
        // is.
        case ServerEventType::invite: _context.tracker.logInviteFriend(); [[fallthrough]];
        case ServerEventType::energy: _bags.addEnergyBag(core::ToolType::energy1, event.reward); break;
    }
    return true;
}

std::vector<ServerEvent> ServerEvents::getValidEventInfo() const {
    std::vector<ServerEvent> open;
    for (const auto& event : _context.calendar.events()) {
        if (takesPart(event) && event.containsStrictly(_context.serverClock.getServerTime())) open.push_back(event);
    }
    return open;
}

int ServerEvents::getCompleteEventCount() const {
    // For a target of 3, counts of 3 and more are complete; a claimed event, at -1, is not.
    const auto isComplete = [this](const ServerEvent& event) { return getEventCount(event.event) >= event.buy; };
    return static_cast<int>(std::ranges::count_if(getValidEventInfo(), isComplete));
}

bool ServerEvents::isEventInfoShow() const {
    const auto isUnclaimed = [this](const auto& event) { return takesPart(event) && getEventCount(event.event) >= 0; };
    // The open event and the unclaimed one may differ: with the open one claimed, an unclaimed one
    // outside its window still gives true.
    return !getValidEventInfo().empty() && std::ranges::any_of(_context.calendar.events(), isUnclaimed);
}

std::optional<core::Seconds> ServerEvents::getEventRemainTime(const std::string& id) const {
    const auto& events = _context.calendar.events();
    const auto found = std::ranges::find(events, id, &ServerEvent::event);
    if (found == events.end()) return std::nullopt;
    // Negative once the end has passed; absent means that the calendar does not list the id.
    return found->endTime - _context.serverClock.now();
}

bool ServerEvents::takesPart(const ServerEvent& event) const {
    return event.type != ServerEventType::invite || _context.social.isInviteEnabled;
}

}  // namespace player
