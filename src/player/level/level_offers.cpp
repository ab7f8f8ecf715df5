/*
 * Sells help during a level for diamonds. MovesOffer covers the moment when the moves run out:
 * payForSkip buys the whole win, while payToGoOn settles how to pay for going on and useMoves then
 * completes it. BoosterOffer sells boosters in lots of three. Diamond payments go through
 * spendDiamonds, which takes and reports them together, except for the fresh board of a Christmas
 * level, which is taken straight from the wallet.
 */
#include "player/level/level_offers.h"

#include <utility>

#include "core/numbers.h"
#include "player/events/copy_info.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"

namespace player {
namespace {

using board::LevelMode;
using core::ToolType;

constexpr int kMovesPrice = 25;
constexpr int kEventMovesPrice = 15;

// The report follows a successful payment, so a refused one leaves no trace in the statistics. The
// price is passed as a positive number and reported as a negative change.
bool spendDiamonds(const Context& context, UserData& userData, int price, EventId eventId) {
    if (!userData.wallet.decDiamond(price)) return false;
    context.statistics.sendCurrencyChange(ToolType::diamond, -price, eventId);
    return true;
}

}  // namespace

bool MovesOffer::canSkip() const {
    return _mode == LevelMode::normal && !_userData.getCopyInfo().isPlaying();
}

std::optional<PaidResult> MovesOffer::payForSkip(const board::LevelResult& result) {
    const EventId eventId = getEventId(stat::ENDBUY_LAYER, stat::ENDBUY_SKIP);
    if (!spendDiamonds(_context, _userData, kSkipPrice, eventId)) return std::nullopt;
    _context.statistics.setSkipLevel(result.level);
    _context.statistics.sendCustomEvent(eventId, 1);
    board::LevelResult skipped = result;
    skipped.skipped = true;
    // payLevelRewards asks for the save itself, after the diamonds are gone, so the payment and
    // the win are saved together.
    return PaidResult{result.level, payLevelRewards(_context, _userData, withSkipAsWin(skipped))};
}

int MovesOffer::price() const {
    return _mode == LevelMode::normal ? kMovesPrice : kEventMovesPrice;
}

int MovesOffer::ownedBoosters() const {
    return _mode == LevelMode::christmas ? 0 : _userData.boosters.getTool(ToolType::moveadd5);
}

// A booster in stock goes before diamonds, but is only marked here: the stock stays the same until
// useMoves takes it. With one moveadd5 owned, no diamonds are spent; with none, a normal level
// costs 25 and an adventure level 15.
bool MovesOffer::payToGoOn() {
    if (_mode == LevelMode::christmas) return _userData.wallet.decDiamond(price());
    _useTool = ownedBoosters() > 0;
    if (_useTool) return true;

    const EventId eventId = getEventId(stat::ENDBUY_LAYER, stat::ENDBUY_MOVEADD);
    if (!spendDiamonds(_context, _userData, price(), eventId)) return false;
    _context.statistics.sendItemGet(core::toInt(ToolType::moveadd5), 1, eventId);
    return true;
}

void MovesOffer::useMoves() {
    using MoveAdd = EventTracker::MoveAdd;
    // Clearing the mark as it is read keeps a second call from taking another booster for the same
    // payment.
    if (std::exchange(_useTool, false)) _userData.boosters.addTool(ToolType::moveadd5, -1);
    _context.statistics.sendItemUsed(core::toInt(ToolType::moveadd5), 1);
    _context.tracker.logMoveAddBuy(_mode == LevelMode::normal ? MoveAdd::normal : MoveAdd::dungeon);
}

// The price is for the whole lot of kCount, not for one booster.
std::optional<int> BoosterOffer::priceOf(ToolType booster) {
    switch (booster) {
        case ToolType::rearrange: return 40;
        case ToolType::forceremove:
        case ToolType::arrowsetting: return 50;
        default: return std::nullopt;
    }
}

BagPurchase BoosterOffer::buy() {
    const auto price = priceOf(_booster);
    const EventId eventId = getEventId(stat::BUYTOOL_LAYER, 0, core::toInt(_booster));
    if (!price) return BagPurchase::diamondsShort;
    // Room is checked before paying, so a full bag costs no diamonds.
    if (!_userData.toolModel.admits(Goods{_booster, kCount})) return BagPurchase::noRoom;
    if (!spendDiamonds(_context, _userData, *price, eventId)) return BagPurchase::diamondsShort;
    _userData.boosters.addTool(_booster, kCount);
    _context.statistics.sendItemGet(core::toInt(_booster), kCount, getEventId(stat::BUYTOOL_LAYER));
    _context.tracker.logBoostBuy(_booster);
    return BagPurchase::bought;
}

}  // namespace player
