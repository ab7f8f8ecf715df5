/*
 * Stands between the game's scripted HTTP and the shared server, and answers the game's requests
 * according to the weather drawn last. Requests that reach the server pass through `ask`, which
 * keeps track of the account. After the first forged cloud copy the checks come alive: they look
 * at what the game posts and at what it has saved. The first fault found is kept in `_failure`,
 * and is thrown only when `checkAfterForgeries` is called, not from within a request.
 */
#include "monkey/weather.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/json.h"
#include "harness/saved_profile.h"
#include "monkey/forgery.h"
#include "platform/files/path.h"
#include "player/live/server_clock.h"
#include "player/services.h"

namespace monkey {
namespace {

using core::Json;
using core::JsonReader;
using platform::HttpReply;
using platform::HttpRequest;

constexpr std::string_view kAll = platform::ScriptedHttp::kAnyEndpoint;
/// More items or members than any answer of the server holds.
constexpr std::size_t kMostSpoiled = 100'000;
constexpr std::string_view kCloudCopy = "loaddata.php";
/// The posts that go into the slot of the account that they name.
constexpr std::array<std::string_view, 2> kAccountPosts{"savedata.php", "bindfacebook.php"};
constexpr std::string_view kAccountField = "facebookid";
// Each entry is a JSON text of its own, since `spoil` parses the one that it draws.
constexpr std::array kOddValues{"null", "true",     "{}",     "[]",         "[[]]",        "[{}]",
                                "\"\"", "\"%s{}\"", "0",      "-1",         "0.5",         "9",
                                "511",  "1e300",    "100000", "2147483647", "-2147483648", "9007199254740991"};
constexpr std::array kOddBodies{"<html><body>502 Bad Gateway</body></html>", "", "OK", "\xff\xfe"};
constexpr double kOddValueShare = 0.15;
/// The server answers a request that it refuses with the HTTP status of a fault on the caller's side.
constexpr int kFirstRefusal = 400;
constexpr int kLastRefusal = 499;

/// The same document with some of its values, at any depth, replaced.
Json spoil(const JsonReader& value, core::Random& random) {
    // The draw is made anew at each depth, beginning with the whole document. A member of the root
    // is reached and left alone with a chance of 0.85 × 0.85, about 0.72, and deeper values are
    // less likely to survive.
    if (random.unit() < kOddValueShare) return JsonReader::parse(random.pick(kOddValues));
    if (value.isList())
        return Json::listOf(value.items(kMostSpoiled), [&](const JsonReader& item) { return spoil(item, random); });
    if (!value.isObject()) return value;
    Json object = Json::object();
    for (const auto& [key, member] : value.members(kMostSpoiled)) object.add(key, spoil(member, random));
    return object;
}

// Only a post with a code from 400 to 499 counts. A post that ends in 500, or another method that
// ends in 404, is no refusal.
bool isRefusal(const HttpRequest& request, const HttpReply& reply) {
    return request.method == HttpRequest::Method::post && reply.errorCode >= kFirstRefusal &&
           reply.errorCode <= kLastRefusal;
}

}  // namespace

Weather::Weather(harness::Harness& game, harness::SharedServer& server, std::uint64_t seed, Journal journal)
    : _game(game), _http(game.http()), _server(server), _random(seed), _journal(std::move(journal)) {
    calm();
}

// The handlers hold `this`, and the HTTP object belongs to the game, so they must be taken out
// before this object goes.
Weather::~Weather() {
    clear();
}

std::string_view Weather::change() {
    // Ends the last weather first, so that two never add up. Of the ten numbers, three bring
    // healthy weather, two each rubbish and forgery, and one each the other three.
    calm();
    switch (_random.between(0, 9)) {
        case 0: _http.hold(kAll); return "slow";
        case 1: _http.fail(kAll); return "absent";
        case 2: _http.setNetworkAvailable(false); return "out of reach";
        case 3:
        case 4: _http.respond(kAll, [this](const auto& request) { return spoiledReply(request); }); return "rubbish";
        case 5:
        case 6:
            _http.respond(kCloudCopy, [this](const auto& request) { return forgedCopy(request); });
            return "a forger of cloud copies";
        default: return "healthy";
    }
}

void Weather::endDelay() {
    _http.release(kAll);
}

// Must also be called while nothing is wrong, since it records how far the server's clock has come
// before the run puts it back. The failure isn't cleared, so later calls throw it again.
void Weather::checkAfterForgeries() {
    _latestTime = std::max(_latestTime, _server.clock().now());
    if (_failure) throw harness::Failure(*_failure);
}

void Weather::checkStamps() {
    const player::ServerClock& clock = _game.game().player().serverClock;
    if (!_forgery || _failure || !clock.isSound()) return;
    // The run puts its clock back at times, so what was stamped before lies ahead of it without the game's fault.
    _latestTime = std::max(_latestTime, _server.clock().now());
    // If the game's clock shows 1000 and the latest time seen is 5000, the limit is 5000 plus a
    // day.
    const core::Seconds latest = std::max(clock.now(), _latestTime) + core::kDay;
    // `key` is the member's name, which the items of a list under it share.
    const std::function<void(const JsonReader&, const std::string&, std::string_view)> look =
        [&](const JsonReader& value, const std::string& path, std::string_view key) {
            if (_failure) return;
            if (const auto number = value.int64(); number && isStamp(key, *number) && *number > latest) {
                // Adding the day back gives the distance from the clock and not from the limit: a
                // stamp ten seconds past the limit is told as a day and ten seconds ahead.
                _failure = fmt::format("the saved {} lies {} s ahead of the clock (after a cloud copy with {})", path,
                                       *number - latest + core::kDay, *_forgery);
            }
            for (const auto& [name, member] : value.members(kMostSpoiled)) look(member, path + "/" + name, name);
            // In `{"a": [5, 7]}` the 7 has the path `/a/1` but the key `a`, so a list of stamps is
            // judged by the name of the list.
            for (std::size_t index = 0; index < value.size() && value.isList(); ++index) {
                look(value.at(index), fmt::format("{}/{}", path, index), key);
            }
        };
    look(harness::savedProfile(_game.host()), "", "");
}

// Has to undo whatever `change` can set up. A new kind of weather there may need its counterpart
// here.
void Weather::clear() {
    endDelay();
    _http.forget(kAll);
    _http.forget(kCloudCopy);
    _http.setNetworkAvailable(true);
}

void Weather::calm() {
    clear();
    _http.respond(kAll, [this](const auto& request) { return passOn(request); });
}

HttpReply Weather::ask(const HttpRequest& request) {
    checkAccount(request);
    return _server.answer(request);
}

/// Sees every request that reaches the server, whatever the weather, so that it knows the account after each sign-in.
void Weather::checkAccount(const HttpRequest& request) {
    const std::string_view endpoint = platform::getFileNameFromPath(request.url);
    const std::optional<std::string> account = platform::formField(request, kAccountField);
    // Noted even before any forgery, so that the account is known by the time the checks begin.
    if (endpoint == kCloudCopy) _account = account;
    if (!_forgery || _failure || std::ranges::find(kAccountPosts, endpoint) == kAccountPosts.end()) return;
    // Both sides may be empty: a post that names no account is right only if the last cloud copy
    // was asked for without one.
    if (account != _account) {
        _failure = fmt::format("the game posted {} for the account {} instead of {} (after a cloud copy with {})",
                               endpoint, account.value_or("(none)"), _account.value_or("(none)"), *_forgery);
    }
}

HttpReply Weather::passOn(const HttpRequest& request) {
    HttpReply reply = ask(request);
    // `ask` may already have noted a wrong account, and that earlier failure is kept.
    if (_forgery && !_failure && isRefusal(request, reply)) {
        _failure = fmt::format("the server refused {}: {} (after a cloud copy with {})",
                               platform::getFileNameFromPath(request.url), reply.errorMessage, *_forgery);
    }
    return reply;
}

HttpReply Weather::spoiledReply(const HttpRequest& request) {
    // The server has really handled the request by now, so its effects stand even though the game
    // gets rubbish. A refusal isn't counted here, and its error code is dropped: the game sees a
    // success.
    const std::string body = ask(request).response;
    switch (_random.between(0, 7)) {
        case 0: return HttpReply::success(_random.pick(kOddBodies));
        // The added 1 lets the cut fall after the last character too, and keeps the range from
        // being zero for an empty body.
        case 1: return HttpReply::success(body.substr(0, _random.index(body.size() + 1)));
        default: return HttpReply::success(spoil(JsonReader::parse(body), _random).dump());
    }
}

/// Based on the account's own copy or, when it has none, on the profile that the game has saved.
HttpReply Weather::forgedCopy(const HttpRequest& request) {
    // Going through `passOn` notes the account and checks for a refusal before anything is forged.
    // An error is handed on as it is.
    const HttpReply real = passOn(request);
    if (real.errorCode != 0) return real;
    const auto own = JsonReader::parse(real.response)["userData"].text();
    const auto saved = [this] {
        return Json::object({{"dataVersion", 1}, {"user", harness::savedProfile(_game.host())}}).dump();
    };
    const auto forged = forge(own ? *own : saved(), _random);
    if (!forged) return real;
    // From here on the checks are active, and they stay so in later weather. A further forgery
    // replaces only the description.
    _forgery = forged->what;
    _journal(fmt::format("the cloud copy is forged: {}", forged->what));
    // Computed over the forged record itself, since the digest of the real copy wouldn't belong to
    // it.
    const std::string digest = _game.game().player().gameServer.cloudDigest(forged->plainRecord);
    return HttpReply::success(Json::object({{"userData", forged->plainRecord}, {"md5Digest", digest}}).dump());
}

}  // namespace monkey
