#pragma once

#include <map>
#include <optional>
#include <vector>

#include "player/live/live_records.h"

namespace player {

class ServerClock;

/// What the server has announced: sales, packs, timed events and tasks. What it has not announced is closed, and its
/// remaining time is -1. Conditions on the player, such as a lowest level, are with the profile's parts and records.
class LiveCalendar {
public:
    explicit LiveCalendar(const ServerClock& clock) : _clock(clock) {}

    const ServerSettings& settings() const { return _settings; }
    void updateSettings(const core::JsonReader& timeReply) { _settings.update(timeReply); }

    const std::optional<Discount>& getDiscountInfo() const { return _discount; }
    void setDiscount(std::optional<Discount> discount) { _discount = std::move(discount); }
    bool isInDiscount() const;
    /// The sale's bonus in percent; 0 without a sale record.
    int getExtraValue() const { return _discount ? _discount->extra : 0; }

    /// Null when not announced; valid until the next answer of the server.
    const GiftRecord* getPackInfo(FestivalType pack) const;
    bool isPackEnable(FestivalType pack) const;
    core::Seconds getPackRemainTime(FestivalType pack) const { return remainTime(getPackInfo(pack)); }
    /// The row on sale; -1 when not announced.
    int getPackID(FestivalType pack) const;
    /// Today's row of the super pack; 1 unless the server gave a whole week's order.
    int getSuperPackId() const;
    /// Replaces all packs. Of several records of one kind the first counts.
    void setPacks(const std::vector<GiftRecord>& records);

    /// Null when not announced; valid until the next answer of the server.
    const ActivityRecord* getActivity(ActivityType activity) const;
    /// The Christmas event and the team contest include the ends of their windows; the others do not.
    bool isActivityOpen(ActivityType activity) const;
    core::Seconds getRemainTime(ActivityType activity) const { return remainTime(getActivity(activity)); }
    /// Replaces all activities. Of several records of one kind the first counts.
    void setActivities(const std::vector<ActivityRecord>& records);

    const std::vector<ServerEvent>& events() const { return _events; }
    void setEvents(std::vector<ServerEvent> events) { _events = std::move(events); }

private:
    core::Seconds remainTime(const Window* window) const;

    const ServerClock& _clock;
    ServerSettings _settings;
    std::optional<Discount> _discount;
    std::map<FestivalType, GiftRecord> _packs;
    std::map<ActivityType, ActivityRecord> _activities;
    std::vector<ServerEvent> _events;
};

}  // namespace player
