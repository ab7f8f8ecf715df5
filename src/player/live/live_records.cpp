/*
 * Turns the server's JSON records into typed values and tests times against their windows. The
 * static readers share readWindow and give nothing when a required number is missing, so a caller
 * gets a complete record or none. Packs and activities carry their kind inside a longer number,
 * which kindOf extracts. ServerSettings::update works differently: it changes an existing value
 * field by field.
 */
#include "player/live/live_records.h"

#include <algorithm>

#include "core/server_limits.h"
#include "core/text.h"
#include "player/amounts.h"

namespace player {

namespace {

/// More than a hundredfold bonus is no sale but a mistake.
constexpr int kLargestExtra = 10'000;

std::optional<Window> readWindow(const core::JsonReader& record, std::string_view startKey = "startTime",
                                 std::string_view endKey = "endTime") {
    const auto start = readStamp(record[startKey]);
    const auto end = readStamp(record[endKey]);
    if (!start || !end) return std::nullopt;
    return Window{*start, *end};
}

/// The sixth and seventh decimal digit of a gift number or a period id, counted from its end.
int kindOf(std::int64_t id) {
    // Dropping the last five digits and keeping two of the rest gives the kind: 20400017 becomes
    // 204, then 4.
    return static_cast<int>(core::floorMod(core::floorDiv(id, 100'000), 100));
}

std::vector<int> readOrder(const std::string& text) {
    std::vector<int> rows;
    for (const auto piece : core::split(text, ',')) {
        // An empty piece is dropped, but one that is no integer stays as 0, so that "4,x,6" gives
        // 4, 0, 6 and the later rows keep their places.
        if (!piece.empty()) rows.push_back(core::saturate<int>(core::parseInteger(piece).value_or(0)));
    }
    return rows;
}

/// The most levels that a window can open: the copy challenge plays three in each 84 hours that begin in it, every
/// other event one.
std::size_t mostOpenLevels(const Window& window) {
    constexpr core::Seconds kCopyCycle = core::kWeek / 2;
    constexpr core::Seconds kCopyChain = 3;
    const core::Seconds length = std::max<core::Seconds>(window.endTime - window.startTime, 0);
    // The added one counts the cycle that begins with the window itself. A window of seven days
    // gives 2 + 1 cycles and so 9 levels; one that ends before it starts has length 0 and still
    // gives 3.
    return static_cast<std::size_t>((core::floorDiv(length, kCopyCycle) + 1) * kCopyChain);
}

}  // namespace

bool Window::containsStrictly(double time) const {
    // With both ends excluded, a window whose start equals its end contains no time at all;
    // containsWithEnds accepts that single moment.
    return static_cast<double>(startTime) < time && time < static_cast<double>(endTime);
}

bool Window::containsWithEnds(double time) const {
    return static_cast<double>(startTime) <= time && time <= static_cast<double>(endTime);
}

std::optional<GiftRecord> GiftRecord::read(const core::JsonReader& record) {
    const auto window = readWindow(record);
    const auto gift = readStamp(record["gift"]);
    if (!window || !gift) return std::nullopt;
    // The last two digits of the gift number are the row: 20400017 is row 17 of kind 4.
    const auto row = static_cast<int>(core::floorMod(*gift, 100));
    return GiftRecord{*window, FestivalType{kindOf(*gift)}, row, readOrder(record["order"].textOr())};
}

std::optional<ActivityRecord> ActivityRecord::read(const core::JsonReader& record) {
    const auto window = readWindow(record);
    const auto level = readStamp(record["level"]);
    if (!window || !level) return std::nullopt;
    // The cast accepts a number without an enumerator, so a record of an unknown kind is kept
    // under that number and no lookup by a named kind finds it.
    ActivityRecord activity{*window, ActivityType{kindOf(*level)}, *level};
    // The limit comes from the record's own window, so a short event cannot bring an endless list.
    // An entry that is no integer counts as 0 and keeps its place.
    for (const auto& entry : record["openLevel"].items(mostOpenLevels(*window))) {
        activity.openLevel.push_back(entry.integerOr(0));
    }
    return activity;
}

std::optional<ServerEvent> ServerEvent::read(const core::JsonReader& record) {
    const auto window = readWindow(record);
    const auto id = record["event"].text();
    const auto type = record["type"].integer();
    const auto buy = record["buy"].count();
    const auto reward = record["reward"].count();
    // This asks whether the values are present, not whether they are above zero.
    if (!window || !id || !type || !buy || !reward) return std::nullopt;
    return ServerEvent{*window, *id, ServerEventType{*type}, *buy, *reward};
}

std::optional<Discount> Discount::read(const core::JsonReader& record) {
    // The sale's keys are all lower case, unlike those of the other records.
    const auto window = readWindow(record, "starttime", "endtime");
    if (!window) return std::nullopt;
    const int extra = record["extra"].count().value_or(0);
    // A bonus of 10000 is kept and 10001 becomes 0; the window and the poster stay either way.
    return Discount{*window, record["poster"].textOr(), extra <= kLargestExtra ? extra : 0};
}

std::optional<RateSettings> RateSettings::read(const core::JsonReader& record) {
    const auto start = record["start"].integer();
    const auto interval = readStamp(record["interval"]);
    if (!start || !interval) return std::nullopt;
    // Only the number 1 turns `show` on, and a missing reward counts as 0. Neither makes the
    // record unreadable.
    return RateSettings{*start, record["show"].number() == 1, *interval, record["reward"].count().value_or(0)};
}

void ServerSettings::update(const core::JsonReader& reply) {
    const auto offer = reply["buy2immortal"];
    // Any value but false opens the offer, 0 included.
    if (offer["open"].exists()) isUnlimitOfferOpen = offer["open"].booleanOr(true);
    unlimitInterval = readStamp(offer["interval"]).value_or(unlimitInterval);
    friendSize = reply["friendsize"].integerOr(friendSize);
    // Rate settings are replaced as a whole: a reply without a start or an interval leaves the
    // earlier ones in force, including their reward.
    if (const auto settings = RateSettings::read(reply["rate"])) rate = settings;
}

}  // namespace player
