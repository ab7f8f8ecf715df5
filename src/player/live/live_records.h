#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "player/live/festival_type.h"

// What the game server announces. Each reader gives nothing for a record that lacks its numbers.

namespace player {

/// The timed events. The numbers travel in the server's period ids.
enum class ActivityType { chrismas = 1, levelcopy = 2, easterDay = 3, vs = 4, cake = 5, dungeon = 6 };

enum class ServerEventType { buyDiamonds = 1, energy = 2, invite = 4 };

/// A stretch of the server clock.
struct Window {
    core::Seconds startTime = 0;
    core::Seconds endTime = 0;

    bool containsStrictly(double time) const;
    bool containsWithEnds(double time) const;
};

/// A pack on sale.
struct GiftRecord : Window {
    FestivalType kind{};
    int row = 0;
    /// The super pack's row for each day of the week.
    std::vector<int> order;

    static std::optional<GiftRecord> read(const core::JsonReader& record);
};

/// One period of a timed event.
struct ActivityRecord : Window {
    ActivityType kind{};
    /// The period id.
    std::int64_t level = 0;
    std::vector<int> openLevel;

    static std::optional<ActivityRecord> read(const core::JsonReader& record);
};

/// A task that the server sets.
struct ServerEvent : Window {
    std::string event;  ///< Its id.
    ServerEventType type{};
    int buy = 0;  ///< The count that completes it.
    int reward = 0;

    static std::optional<ServerEvent> read(const core::JsonReader& record);
};

/// The weekend sale.
struct Discount : Window {
    std::string poster;  ///< The picture's URL.
    int extra = 0;       ///< Bonus diamonds, in percent.

    static std::optional<Discount> read(const core::JsonReader& record);
};

/// When to ask for a rating.
struct RateSettings {
    int start = 0;  ///< The lowest current level.
    bool show = false;
    core::Seconds interval = 0;
    int reward = 0;

    static std::optional<RateSettings> read(const core::JsonReader& record);
};

/// The settings that come with the server's time.
struct ServerSettings {
    bool isUnlimitOfferOpen = false;
    /// The time after a counted purchase before the unlimited-energy offer returns.
    core::Seconds unlimitInterval = 10'000'000;
    int friendSize = 300;
    std::optional<RateSettings> rate;

    /// Takes what a time reply holds; what it lacks keeps its value.
    void update(const core::JsonReader& reply);
};

}  // namespace player
