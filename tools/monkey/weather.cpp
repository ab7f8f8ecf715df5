#include "monkey/weather.h"

#include <array>

#include "core/json.h"

namespace monkey {
namespace {

using core::Json;
using core::JsonReader;
using platform::HttpReply;

constexpr std::string_view kAll = platform::ScriptedHttp::kAnyEndpoint;
constexpr std::array kOddValues{"null", "true",     "{}",     "[]",         "[[]]",        "[{}]",
                                "\"\"", "\"%s{}\"", "0",      "-1",         "0.5",         "9",
                                "511",  "1e300",    "100000", "2147483647", "-2147483648", "9007199254740991"};
constexpr std::array kOddBodies{"<html><body>502 Bad Gateway</body></html>", "", "OK", "\xff\xfe"};
constexpr double kOddValueShare = 0.15;

/// The same document with some of its values, at any depth, replaced.
Json spoil(const JsonReader& value, core::Random& random) {
    if (random.unit() < kOddValueShare) return JsonReader::parse(random.pick(kOddValues));
    if (value.isList()) return Json::listOf(value.items(), [&](const JsonReader& item) { return spoil(item, random); });
    if (!value.isObject()) return value;
    Json object = Json::object();
    for (const auto& [key, member] : value.members()) object.add(key, spoil(member, random));
    return object;
}

}  // namespace

Weather::Weather(platform::ScriptedHttp& http, harness::SharedServer& server, std::uint64_t seed)
    : _http(http), _line(server.connect()), _random(seed) {}

Weather::~Weather() {
    calm();
}

std::string_view Weather::change() {
    calm();
    switch (_random.between(0, 7)) {
        case 0: _http.hold(kAll); return "slow";
        case 1: _http.fail(kAll); return "absent";
        case 2: _http.setNetworkAvailable(false); return "out of reach";
        case 3:
        case 4: _http.respond(kAll, [this](const auto& request) { return spoiledReply(request); }); return "rubbish";
        default: return "healthy";
    }
}

void Weather::endDelay() {
    _http.release(kAll);
}

void Weather::calm() {
    endDelay();
    _http.forget(kAll);
    _http.setNetworkAvailable(true);
}

HttpReply Weather::spoiledReply(const platform::HttpRequest& request) {
    std::string body;
    _line->send(request, [&body](const HttpReply& reply) { body = reply.response; });
    _line->pump();
    switch (_random.between(0, 7)) {
        case 0: return HttpReply::success(_random.pick(kOddBodies));
        case 1: return HttpReply::success(body.substr(0, _random.index(body.size() + 1)));
        default: return HttpReply::success(spoil(JsonReader::parse(body), _random).dump());
    }
}

}  // namespace monkey
