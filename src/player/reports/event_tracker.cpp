/*
 * Translates game events into calls to the UMHelper bridge. Events and items are turned into short
 * texts and end in send, which drops them until enable has been called. Two flags remember that a
 * sale or a pack popup was shown, so that the next successful purchase can be credited to it.
 */
#include "player/reports/event_tracker.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "player/device/phone.h"
#include "player/store/catalogue.h"

namespace player {

namespace {

using core::ToolType;
using platform::bridge_class::UMHelper;
using std::to_string;

// Covers the counts from its own start up to the start of the next bucket. A table must rise and
// begin at 0.
struct Bucket {
    int from;
    std::string_view label;
};
constexpr Bucket kFishBuckets[] = {
    {0, "fish:50-79"}, {80, "fish:80-100"}, {101, "fish:101-120"}, {121, "fish:121-150"}, {151, "fish:150+"}};
constexpr Bucket kHatBuckets[] = {{0, "hatNum:<100"},      {100, "hatNum:100-150"}, {150, "hatNum:150-200"},
                                  {200, "hatNum:200-250"}, {250, "hatNum:250-300"}, {300, "hatNum:>300"}};

std::string_view labelOf(std::span<const Bucket> buckets, int count) {
    // Finds the first bucket that starts above the count and steps back one: 100 hats stop at 150
    // and give hatNum:100-150. A negative count is raised to 0, so there is always a bucket to
    // step back to.
    return std::prev(std::ranges::upper_bound(buckets, std::max(count, 0), {}, &Bucket::from))->label;
}

}  // namespace

void EventTracker::logLevel(std::string_view method, int level) {
    send(method, {fmt::format("level_{}", level)});
}

void EventTracker::logStarsSumWhenMapClear(int level, int stars) {
    onEvent(fmt::format("starSum_{}", level), to_string(stars));
}

void EventTracker::setPlayerLevel(int level) {
    // The level travels as a number, not as text, so this bypasses send and has to check the flag
    // itself. Levels 2 to 999 go through.
    if (_isEnabled && level > 1 && level < 1000) _phone.call(UMHelper, "setPlayerLevel", {level});
}

void EventTracker::logPopSale() {
    // A popup shown before enabling is not remembered, just as its own event is not sent.
    _isPopSaleEnabled = _isEnabled;
    onEvent("pop_sale");
}

void EventTracker::logPopPack(std::string_view name) {
    _isPopPackEnabled = _isEnabled;
    onEvent("pop_pack", name);
}

void EventTracker::logPaySuccessFromPopSale(std::string_view itemId) {
    // Clearing the flag while reading it credits one purchase per popup; a second purchase logs
    // nothing here.
    if (std::exchange(_isPopSaleEnabled, false)) onEvent("pay_success_from_pop_sale", itemId);
}

void EventTracker::logPaySuccessFromPopPack(std::string_view itemId) {
    if (std::exchange(_isPopPackEnabled, false)) onEvent("pay_success_from_pop_pack", itemId);
}

void EventTracker::logBoostBuy(ToolType type) {
    constexpr int kBoosters = 3;
    if (type == ToolType::rearrange) logBuy("boost_rearrange", kBoosters, 13);
    if (type == ToolType::arrowsetting) logBuy("boost_arrowSetting", kBoosters, 17);
    if (type == ToolType::forceremove) logBuy("boost_forceRemove", kBoosters, 17);
}

void EventTracker::logMoveAddBuy(MoveAdd kind) {
    // The chris kind is logged as bought and stops here; the other two are logged as bought and as
    // used.
    if (kind == MoveAdd::chris) return logBuy("boost_chris_moveAdd", 1, 30);
    const auto [item, price] =
        kind == MoveAdd::normal ? std::pair("boost_moveAdd", 25) : std::pair("boost_dun_moveAdd", 15);
    logBuy(item, 1, price);
    logItem("use", item, 1, price);
}

void EventTracker::logCoinBuy(int row) {
    const CoinPack& pack = coinConfig.at(row - 1);
    logBuy(UM_CURRENCY_COIN_ID, pack.num + pack.plus, pack.cost);
}

void EventTracker::logEnergy(std::string_view method, ToolType type, int count) {
    // The price is a fixed figure and is not multiplied by the count: three energy5 give number 3
    // and price 5.
    if (type == ToolType::energy5) logItem(method, "energy5", count, 5);
    if (type == ToolType::energy30) logItem(method, "energy30", count, 25);
}

void EventTracker::logPaySuccess(std::string_view type, Cents price, double amount) {
    constexpr std::string_view kSource = "1";
    send("onEventMap", {"pay_success", fmt::format("type:{},price:{}", type, price)});
    send("pay", {to_string(price), fmt::format("{}", amount), kSource});
}

void EventTracker::logDailyBonusClaim(int day) {
    onEvent("dailybonus_claim", fmt::format("day-{}", day));
}

void EventTracker::logBonusItem(std::string_view item, int number, std::string_view source) {
    send("bonusItem", {item, to_string(number), source});
}

void EventTracker::logBonusCrystal(int number) {
    send("bonusCrystal", {to_string(number)});
}

void EventTracker::logDungeonBonusClaim(Bonus kind, int step) {
    onEvent("dun_bonus_claim", fmt::format("{}-{}", kind == Bonus::daily ? "dailyBonus" : "weeklyBonus", step));
}

void EventTracker::logDungeonResult(int fish) {
    onEvent("dun_result", labelOf(kFishBuckets, fish));
}

void EventTracker::logChrismasClaim(int bell) {
    onEvent("chrismas_claim", fmt::format("bonus-{}", bell));
}

void EventTracker::logChrismasResult(int hats) {
    onEvent("chris_result", labelOf(kHatBuckets, hats));
}

void EventTracker::logItem(std::string_view method, std::string_view item, int number, int price) {
    send(method, {item, to_string(number), to_string(price)});
}

void EventTracker::send(std::string_view method, std::initializer_list<std::string_view> texts) {
    if (!_isEnabled) return;
    platform::BridgeArguments arguments;
    // The views can point at temporaries of the calling expression, so each text is copied into a
    // string of its own.
    for (const auto text : texts) arguments.emplace_back(std::string(text));
    _phone.call(UMHelper, method, arguments);
}

}  // namespace player
