#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "core/json.h"
#include "core/numbers.h"

namespace player {

/// Money, in whole US cents.
using Cents = int;

/// The most of a balance or a count that the profile holds: what its whole number holds. A level pays its coins as
/// they come and cannot refuse them, and a purchase answered by the store is already paid for, so neither stops at what
/// a counter shows.
constexpr int kMostHeld = std::numeric_limits<int>::max();
/// The most coins, diamonds or energy that the counters show: their five places hold "9999K". A balance past it is
/// kept whole and shown as this.
constexpr int kMostShownBalance = 9'999'999;
/// The most boosters or bags of one kind that a badge shows in its three places, and the most that a reward or a
/// purchase, asked for, may bring a kind to (`ToolModel::room`). What a purchase brings past it, when the bag has
/// filled while the store was deciding, is kept, and shown as this.
constexpr int kMostShownCount = 999;

/// What a counter shows of a balance, or a badge of a count.
constexpr int shownBalance(int balance) {
    return std::min(balance, kMostShownBalance);
}
constexpr int shownCount(int count) {
    return std::min(count, kMostShownCount);
}

/// Adds to a count without ever wrapping round.
constexpr void addTo(int& count, int amount) {
    count = core::saturate<int>(std::int64_t{count} + amount);
}

/// Adds to a count or a balance, which never passes `most`: what the game holds, its save reads back as it stands.
constexpr void addWithin(int& count, int amount, int most) {
    count = core::saturate<int>(std::min(std::int64_t{count} + amount, std::int64_t{most}));
}

/// A time or an id from a file or a server. One too large to be real is absent, so sums of these cannot overflow.
inline std::optional<std::int64_t> readStamp(const core::JsonReader& value) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 53;
    const auto number = value.int64();
    return number && *number > -kLimit && *number < kLimit ? number : std::nullopt;
}

/// The clock by which the profile keeps a stamp.
enum class StampClock { device, server };

/// What each clock reads at the moment a profile is read. The server's clock is not known until the server has
/// answered, nor after the device clock was put back until it answers again; meanwhile no stamp is judged against it.
struct StampClocks {
    std::int64_t device = 0;
    std::optional<std::int64_t> server;

    std::optional<std::int64_t> now(StampClock clock) const {
        return clock == StampClock::device ? std::optional{device} : server;
    }
};

/// A stamp of the profile. No game stamps ahead of its clock, so one that lies ahead counts as made `now`: what a clock
/// that ran ahead, or a record from elsewhere, has dated in the future waits from now, never for that date.
inline std::optional<std::int64_t> readStamp(const core::JsonReader& value, std::optional<std::int64_t> now) {
    const auto stamp = readStamp(value);
    return stamp && now && *stamp > *now ? now : stamp;
}

/// A count from a file or a server: a whole number from 0 up, of which one past `most` is read as `most`, where the
/// game stops adding. A fraction or a number below 0 is no count, and absent.
inline std::optional<int> readCount(const core::JsonReader& value, int most) {
    const auto number = value.number();
    if (!number || *number < 0 || std::trunc(*number) != *number) return std::nullopt;
    return static_cast<int>(std::min(*number, static_cast<double>(most)));
}

/// The first `most` items of a list that `read` accepts: entries that it refuses do not use up the bound.
template <class Item>
std::vector<Item> readList(const core::JsonReader& list, std::optional<Item> (*read)(const core::JsonReader&),
                           std::size_t most) {
    std::vector<Item> items;
    if (!list.isList()) return items;
    for (std::size_t index = 0; index < list.size() && items.size() < most; ++index) {
        if (auto item = read(list.at(index))) items.push_back(std::move(*item));
    }
    return items;
}

/// For a reply that is read with readList, where it is parsed: the entries of a list that `read` accepts, at most
/// `most`, as a list of their own, so that no frame walks more of a long list than it keeps. Anything but a list stays
/// as it is. `read` must reach nothing but its record, since this runs aside.
template <class Item>
std::function<core::JsonReader(const core::JsonReader&)> keepingWhatReads(
    std::optional<Item> (*read)(const core::JsonReader&), std::size_t most) {
    return [read, most](const core::JsonReader& reply) {
        if (!reply.isList()) return reply;
        core::Json kept = core::Json::list();
        std::size_t count = 0;
        for (std::size_t index = 0; index < reply.size() && count < most; ++index) {
            if (const core::JsonReader entry = reply.at(index); read(entry)) {
                kept.push(entry);
                ++count;
            }
        }
        return core::JsonReader::parse(std::move(kept).dump());
    };
}

}  // namespace player
