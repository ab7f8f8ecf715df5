/*
 * Reports play, purchases and balance changes as text calls to one native entry point of
 * AdsHelper. The data version, current level and skipped level go out as bare numbers; the other
 * reports are JSON objects that pass through send, which adds the level held in _level. The report
 * on a finished level is put together with extraOf and decodeTargets.
 */
#include "player/reports/statistics_helper.h"

#include <algorithm>
#include <cmath>

#include "board/level/level_manager.h"
#include "board/level_result.h"
#include "core/log.h"
#include "core/numbers.h"
#include "player/device/phone.h"

namespace player {

namespace {

using core::Json;

// The keys of a level summary's `extra`.
constexpr std::string_view EVENT_ID_MOVES = "101";
constexpr std::string_view EVENT_ID_STARS = "102";
// One of these four goes out per level, chosen by victory and item use, with the same number as
// 101.
constexpr std::string_view EVENT_ID_WINMOVES_NOTOOL = "105";
constexpr std::string_view EVENT_ID_WINMOVES_USETOOL = "106";
constexpr std::string_view EVENT_ID_LOSEMOVES_NOTOOL = "107";
constexpr std::string_view EVENT_ID_LOSEMOVES_USETOOL = "108";

Json extraOf(const board::LevelResult& result) {
    auto extra = Json::object({{EVENT_ID_MOVES, result.usedMoves}});
    if (!result.victory) {
        return extra.add(result.itemUsed ? EVENT_ID_LOSEMOVES_USETOOL : EVENT_ID_LOSEMOVES_NOTOOL, result.usedMoves);
    }
    // Winning is worth one star by itself, so starScore[0] is not consulted. With 2000 and 3000 as
    // the other two thresholds, a score of 2500 gives 2 stars.
    const int stars = 1 + (result.score >= result.starScore[1]) + (result.score >= result.starScore[2]);
    return extra.add(EVENT_ID_STARS, stars)
        .add(result.itemUsed ? EVENT_ID_WINMOVES_USETOOL : EVENT_ID_WINMOVES_NOTOOL, result.usedMoves);
}

/// How far each target was missed, from 0 (met) to 4, in steps that suit its kind.
Json decodeTargets(const std::vector<board::TargetCounter>& targets) {
    constexpr int kLastBucket = 4;
    auto buckets = Json::object();
    for (const auto& target : targets) {
        // The shortfall is counted in steps of 3 for cats, 5 for animals and 1 for the rest,
        // rounded up. An animal target with 7 missing gives (7 + 4) / 5 = 2, and from 16 missing
        // on it stays at 4.
        const int step = target.type == core::Obs::cat ? 3 : core::isAnimal(target.type) ? 5 : 1;
        // A target that counts up is reported as met, and so is a number below zero.
        const int missing = target.countsUp() ? 0 : std::max(target.number, 0);
        buckets.add(std::to_string(core::toInt(target.type)), std::min((missing + step - 1) / step, kLastBucket));
    }
    return buckets;
}

}  // namespace

void StatisticsHelper::initCurrentDataVersion() {
    callNativeStatistics("setDataVersion", std::to_string(Level_version));
}

void StatisticsHelper::checkCurrentLevel(int curLevel) {
    callNativeStatistics("setCurrentLevel", std::to_string(curLevel));
}

void StatisticsHelper::setSkipLevel(int level) {
    callNativeStatistics("setSkipLevel", std::to_string(level));
}

void StatisticsHelper::sendPay(std::string_view purchaseLog) {
    const auto order = core::JsonReader::parse(purchaseLog);
    const auto dollars = order["price"].number();
    // An order without a numeric price is dropped.
    if (!dollars) return;
    // Rounded, because 19.99 * 100 falls just short of 1999 in a double and would be cut to 1998.
    const std::int64_t cents = std::llround(*dollars * 100);
    send("payItem",
         Json::object({{"productId", order["product_id"]}, {"price", cents}, {"orderId", order["orderid"]}}));
}

void StatisticsHelper::sendItemUsed(int itemId, int number) {
    send("useItem", Json::object({{"itemName", itemId}, {"number", number}}));
}

void StatisticsHelper::sendItemGet(int itemId, int number, EventId eventId) {
    sendItem("sendItemGet", itemId, number, eventId);
}

void StatisticsHelper::sendCurrencyChange(core::ToolType currency, int delta, EventId eventId) {
    // The sign moves into the method name: -30 diamonds become sendCurrencyUse with id 1 and
    // number 30.
    const int currencyId = currency == core::ToolType::diamond ? 1 : 2;
    sendItem(delta > 0 ? "sendCurrencyGet" : "sendCurrencyUse", currencyId, std::abs(delta), eventId);
}

void StatisticsHelper::sendCustomEvent(EventId eventId, int value) {
    send("dealCustomEvent", Json::object({{"itemName", core::toInt(eventId)}, {"value", value}}));
}

void StatisticsHelper::sendTotalStatics(const board::LevelResult& result, std::optional<core::Seconds> totalTime) {
    // Total time is reported on a first pass, and then only if it is known; it goes out ahead of
    // the level's own report.
    if (result.firstPass && totalTime) send("sendTotalTime", Json::object({{"total_time", *totalTime}}));
    send("levelEndNew", Json::object({{"isVictory", result.victory ? 1 : 0},
                                      {"playTime", result.seconds},
                                      {"targetsPercent", decodeTargets(result.targets)},
                                      {"extra", extraOf(result)},
                                      {"isItemUsed", result.itemUsed ? 1 : 0},
                                      {"isNormal", _level < board::kFirstFishLevel ? 1 : 0}}));
}

void StatisticsHelper::sendItem(std::string_view method, int itemId, int number, EventId eventId) {
    send(method, Json::object({{"itemId", itemId}, {"number", number}, {"type", core::toInt(eventId)}}));
}

void StatisticsHelper::send(std::string_view method, Json payload) {
    callNativeStatistics(method, payload.add("level", _level).dump());
}

void StatisticsHelper::callNativeStatistics(std::string_view method, const std::string& text) {
    core::log("statistics {} {}", method, text);
    _phone.call(platform::bridge_class::AdsHelper, "callStatistics", {std::string(method), text});
}

}  // namespace player
