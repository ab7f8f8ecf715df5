#include "monkey/forgery.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "board/level/level_manager.h"
#include "core/clock.h"
#include "core/json.h"
#include "core/server_limits.h"
#include "desktop/facebook/facebook_stand_in.h"

namespace monkey {
namespace {

using core::Json;
using core::JsonReader;

constexpr int kMadeUpKinds = 30'000;
/// Far above every kind that the game has.
constexpr int kFirstMadeUpKind = 1'000'000;
constexpr core::Seconds kFarFuture = 4'102'444'800;
constexpr std::size_t kLongId = 5'000;
/// Of the system player's messages, enough to make an upload of the profile larger than the server takes.
constexpr int kCrowdedRequests = 15'000;
/// More members than the game's records have, or their maps can hold.
constexpr std::size_t kMostMembers = 100'000;
constexpr core::Seconds kTenYears = 3'652 * core::kDay;
/// The key of a forgery that changes the whole record.
constexpr std::string_view kEveryKey = "*";

/// The saved times that count from the start of an event's period: the egg shop's slot.
constexpr std::array<std::string_view, 1> kCountedFromAPeriod{"_refreshTime"};

/// The same record, held under `key`, with every stamp, on the device's clock or the server's, ten years later.
Json withStampsAhead(std::string_view key, const JsonReader& value) {
    if (const auto number = value.int64(); number && isStamp(key, *number)) return Json(*number + kTenYears);
    if (value.isList()) {
        return Json::listOf(value.items(kMostMembers),
                            [key](const JsonReader& item) { return withStampsAhead(key, item); });
    }
    if (!value.isObject()) return value;
    Json object = Json::object();
    for (const auto& [name, member] : value.members(kMostMembers)) object.add(name, withStampsAhead(name, member));
    return object;
}

Json jsonOf(std::string_view text) {
    return JsonReader::parse(text);
}

/// The kind-keyed record with thousands of kinds more, which a game has never heard of, each holding `entry`.
Json withMadeUpKinds(const JsonReader& record, const Json& entry) {
    Json kinds = Json::object();
    for (const auto& [kind, value] : record.members(kMostMembers)) kinds.add(kind, value);
    for (int kind = kFirstMadeUpKind; kind < kFirstMadeUpKind + kMadeUpKinds; ++kind) {
        kinds.add(std::to_string(kind), entry);
    }
    return kinds;
}

Json crowdedRequests() {
    Json requests = Json::list();
    for (int i = 0; i < kCrowdedRequests; ++i) {
        requests.push(Json::object({{"type", 2}, {"number", 1}, {"date", 1'700'000'000 + i}}));
    }
    return requests;
}

/// As many mails as a game can owe, each to an id of quotes: twelve bytes each in the game's upload.
Json mailsToQuotes() {
    constexpr std::size_t kQuotes = 60;
    Json mails = Json::list();
    for (int owed = 0; owed < core::kMostOwedAnswers; ++owed) {
        mails.push(Json::object({{"userid", std::string(kQuotes, '"') + fmt::format("{:04}", owed)}, {"type", 2}}));
    }
    return mails;
}

struct Forgery {
    std::string_view what;
    std::string_view key;
    /// The member's new value; without one the member is left out.
    Json (*value)(const JsonReader& user);
};

constexpr std::array kForgeries{
    Forgery{"another account's info", "info", [](auto&) { return Json(desktop::facebookIdOf("a stranger")); }},
    Forgery{"an id of 5,000 characters", "id", [](auto&) { return Json(std::string(kLongId, '7')); }},
    Forgery{"an id with a #", "id", [](auto& user) { return Json(user["id"].textOr() + "#7"); }},
    Forgery{"an id with control characters", "id", [](auto& user) { return Json("\x01\t" + user["id"].textOr()); }},
    Forgery{"made-up kinds of energy bag", "energyBag",
            [](auto& user) { return withMadeUpKinds(user["energyBag"], jsonOf(R"({"num": 0})")); }},
    Forgery{"made-up kinds of time-limited booster", "limitTool",
            [](auto& user) { return withMadeUpKinds(user["limitTool"], Json::list({kFarFuture})); }},
    Forgery{"15,000 messages of the system player", "request", [](auto&) { return crowdedRequests(); }},
    Forgery{"3,097 mails to ids of quotes", "mailArray", [](auto&) { return mailsToQuotes(); }},
    Forgery{"level 9999", "curLevel", [](auto&) { return Json(9999); }},
    Forgery{"level 10000", "curLevel", [](auto&) { return Json(10'000); }},
    Forgery{"no level records", "levelInfo", nullptr},
    Forgery{"no coins", "coin", nullptr},
    Forgery{"coins that are true", "coin", [](auto&) { return Json(true); }},
    Forgery{"diamonds in words", "diamond", [](auto&) { return Json("plenty"); }},
    Forgery{"boosters in a bare list", "tool", [](auto&) { return jsonOf("[9, 9, 9]"); }},
    Forgery{"energy that is an object", "heart", [](auto&) { return jsonOf(R"({"num": 30})"); }},
    Forgery{"every stamp ten years ahead", kEveryKey, nullptr},
};

}  // namespace

bool isStamp(std::string_view key, std::int64_t number) {
    // The largest 32-bit number is what rubbish from a server puts into fields of every kind.
    return number >= kEarliestStamp && number <= kLatestStamp && number != std::numeric_limits<std::int32_t>::max() &&
           std::ranges::find(kCountedFromAPeriod, key) == kCountedFromAPeriod.end();
}

std::optional<ForgedRecord> forge(std::string_view plainRecord, core::Random& random) {
    const JsonReader record = JsonReader::parse(plainRecord);
    const JsonReader user = record["user"];
    if (!user.isObject()) return std::nullopt;

    std::map<std::string_view, const Forgery*, std::less<>> changes;
    std::string what;
    for (int count = random.between(1, 2); count > 0; --count) {
        const Forgery& forgery = random.pick(kForgeries);
        if (!changes.emplace(forgery.key, &forgery).second) continue;
        what += (what.empty() ? "" : ", ") + std::string(forgery.what);
    }
    Json forged = Json::object();
    const auto change = [&](std::string_view key) {
        const Forgery& forgery = *changes.extract(key).mapped();
        if (forgery.value) forged.add(key, forgery.value(user));
    };
    const bool isAhead = changes.erase(kEveryKey) > 0;
    for (const auto& [key, value] : user.members(kMostMembers)) {
        if (changes.contains(key)) {
            change(key);
        } else if (key == "curLevel") {
            forged.add(key, std::min(value.integerOr(1) + 1, board::kLastMainLevel));
        } else {
            forged.add(key, isAhead ? withStampsAhead(key, value) : Json(value));
        }
    }
    while (!changes.empty()) change(changes.begin()->first);
    return ForgedRecord{Json::object({{"dataVersion", record["dataVersion"]}, {"user", forged}}).dump(), what};
}

}  // namespace monkey
