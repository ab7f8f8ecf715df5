/*
 * Keeps the egg count and a shop of six offers that lasts one four-hour slot. getRedeemInfo draws
 * the offers when the slot has run out, and redeemItem spends eggs on one of them and grants its
 * goods. Slots are measured by elapsed, from the start of the period, so the shop depends on the
 * calendar having one. Offers hold only a position in kItems, from which the price and goods are
 * looked up.
 */
#include "player/events/easter_info.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/random.h"
#include "player/amounts.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

using enum core::ToolType;
using Offer = EasterInfo::Offer;

constexpr core::Seconds kSlot = 4 * core::kHour;
constexpr int kLowestEggLevel = 31;
constexpr int kOffers = 6;
constexpr int kDearOffers = 2;
// Exactly 1000 still counts as cheap, which splits the table into 11 cheap and 7 dear items.
constexpr int kHighestCheapPrice = 1000;

/// Offers are saved by their position here.
constexpr std::array<EasterInfo::Item, 18> kItems{{
    {{energy5, 3}, 150},
    {{energy5, 5}, 270},
    {{coin, 1000}, 350},
    {{diamond, 5}, 350},
    {{energy30, 3}, 580},
    {{forceremove, 1}, 650},
    {{rearrange, 1}, 650},
    {{arrowsetting, 1}, 650},
    {{energy30, 5}, 950},
    {{diamond, 15}, 1000},
    {{coin, 5000}, 1000},
    {{rearrange, 3}, 1500},
    {{arrowsetting, 3}, 1500},
    {{forceremove, 3}, 1500},
    {{diamond, 50}, 2200},
    {{coin, 10000}, 2200},
    {{coin, 20000}, 4800},
    {{diamond, 100}, 4800},
}};

// Reads the pair written by savedOffer. The bought mark may be a boolean or a number, where 1
// means bought. A missing index reads as 0 and is refused like any other outside the table, so
// Offer::item can rely on it.
std::optional<Offer> loadedOffer(const core::JsonReader& pair) {
    const int index = pair.at(0).integerOr(0);
    if (index < 1 || index > std::ssize(kItems)) return std::nullopt;
    return Offer{index, pair.at(1).booleanOr(pair.at(1).integer() == 1)};
}

core::Json savedOffer(const Offer& offer) {
    return core::Json::list({offer.index, offer.isBought});
}

// Shuffles both price groups and takes two dear and four cheap offers from the front. The table
// must keep at least that many in each group, or the ranges would run past the end.
std::vector<Offer> drawOffers(core::Random& random) {
    std::vector<Offer> cheap;
    std::vector<Offer> dear;
    for (int index = 1; index <= std::ssize(kItems); ++index) {
        (kItems[index - 1].price > kHighestCheapPrice ? dear : cheap).push_back({index});
    }
    random.shuffle(cheap);
    random.shuffle(dear);
    std::vector<Offer> offers(dear.begin(), dear.begin() + kDearOffers);
    offers.insert(offers.end(), cheap.begin(), cheap.begin() + (kOffers - kDearOffers));
    // The table rises in price, so sorting by index lists the offers from cheapest to dearest and
    // hides the order of the draw.
    std::ranges::sort(offers, {}, &Offer::index);
    return offers;
}

}  // namespace

const EasterInfo::Item& Offer::item() const {
    return kItems.at(index - 1);
}

void EasterInfo::Saved::serialize(Archive& archive) {
    archive.field("_eggNum", eggNum);
    // Counted from the period's start, which the server dates: no time of a clock, so never brought back to one.
    archive.field("_refreshTime", refreshTime);
    archive.field(
        "_redeemInfo", [this](const auto& saved) { redeemInfo = readList(saved, loadedOffer, kOffers); },
        [this] { return core::Json::listOf(redeemInfo, savedOffer); });
}

void EasterInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored<Saved>(saved, _context);
    // A list that is not exactly six long is thrown away with its slot time; the eggs are kept.
    // The empty list then makes getRedeemInfo draw.
    if (_saved.redeemInfo.size() != kOffers) _saved = {.eggNum = _saved.eggNum};
}

core::Json EasterInfo::getData() const {
    return savedForm(_saved);
}

void EasterInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

bool EasterInfo::isEasterDayShow() const {
    return _context.calendar.isActivityOpen(ActivityType::easterDay);
}

// The level test concerns finding eggs only; the overload without a level still holds during the
// closing week.
bool EasterInfo::isEasterDayShow(int level) const {
    return level >= kLowestEggLevel && isEasterDayShow() &&
           _context.calendar.getRemainTime(ActivityType::easterDay) > kShopOnlyTime;
}

void EasterInfo::addEgg(int eggs) {
    addTo(_saved.eggNum, eggs);
    _context.save.saveData();
}

// Without a period the stored list is returned as it is, perhaps empty.
const std::vector<Offer>& EasterInfo::getRedeemInfo() {
    const auto now = elapsed();
    // A slot that lies ahead is left over from an earlier period.
    if (now && (_saved.redeemInfo.empty() || *now > _saved.refreshTime + kSlot || *now < _saved.refreshTime)) {
        _saved.redeemInfo = drawOffers(_context.random);
        // Rounds down to the slot's start, so draws follow a fixed grid and not the time of the
        // visit. At 50000 seconds the remainder by 14400 is 6800, so the slot began at 43200 and
        // the next draw comes after 57600.
        _saved.refreshTime = *now - core::floorMod(*now, kSlot);
        _context.save.saveData();
    }
    return _saved.redeemInfo;
}

// Also negative when the slot has run out but getRedeemInfo has not been called since.
core::Seconds EasterInfo::getRefreshTime() const {
    const auto now = elapsed();
    return now ? _saved.refreshTime + kSlot - *now : -1;
}

bool EasterInfo::hasRoomFor(int offer) const {
    // An offer that does not exist counts as fitting, so redeemItem must test the range itself.
    if (offer < 1 || offer > std::ssize(_saved.redeemInfo)) return true;
    const Goods goods = _saved.redeemInfo[offer - 1].item().goods;
    return _context.toolModel.fits(std::span(&goods, 1));
}

// Works on the stored list without drawing anew, so the purchase matches the offers last handed
// out, even if their slot has just ended.
bool EasterInfo::redeemItem(int offer) {
    if (offer < 1 || offer > std::ssize(_saved.redeemInfo) || !hasRoomFor(offer)) return false;
    Offer& chosen = _saved.redeemInfo[offer - 1];
    if (chosen.isBought || _saved.eggNum < chosen.item().price) return false;
    // Marked before addEgg because that call requests the save, which should find both the mark
    // and the new count.
    chosen.isBought = true;
    addEgg(-chosen.item().price);
    _context.toolModel.grant(chosen.item().goods);
    return true;
}

// Negative before the period starts; floorMod in getRedeemInfo still rounds such a time down.
std::optional<core::Seconds> EasterInfo::elapsed() const {
    const auto* period = _context.calendar.getActivity(ActivityType::easterDay);
    if (!period) return std::nullopt;
    return _context.serverClock.now() - period->startTime;
}

}  // namespace player
