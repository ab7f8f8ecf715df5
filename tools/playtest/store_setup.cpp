/*
 * Puts offers straight into the running game's calendar, or takes the game through a restart into
 * a sale that comes from the shared server. The offers' windows are measured on the player's
 * server clock.
 */
#include "playtest/store_setup.h"

#include "player/services.h"
#include "playtest/event_setup.h"

namespace playtest {
namespace {

player::Window windowFromNow(harness::Harness& game, core::Seconds lasting) {
    // Beginning a second ago makes the window open at once, even if its first second does not
    // count.
    const core::Seconds now = game.game().player().serverClock.now();
    return {now - 1, now + lasting};
}

}  // namespace

void announcePacks(harness::Harness& game, const std::vector<player::FestivalType>& packs, int row,
                   core::Seconds lasting) {
    constexpr std::size_t kDaysOfWeek = 7;
    std::vector<player::GiftRecord> records;
    for (const auto pack : packs) {
        // The parentheses make seven copies of the row, so that the same row holds on each day of
        // the week.
        records.push_back({windowFromNow(game, lasting), pack, row, std::vector(kDaysOfWeek, row)});
    }
    game.game().player().calendar.setPacks(records);
}

void announceSale(harness::Harness& game, int percent, core::Seconds lasting) {
    game.game().player().calendar.setDiscount(player::Discount{windowFromNow(game, lasting), "", percent});
}

void restartInWeekendSale(harness::SharedServer& server, harness::Harness& game) {
    constexpr core::Seconds kFirstSaturdayNoon = 2 * core::kDay + 12 * core::kHour;
    constexpr int kSaleLevel = 16;
    reachLevel(game, kSaleLevel);
    server.addPlayer(game.game().player().userData.identity.getId(), "Daisy", kSaleLevel);
    // Whole weeks since 1970 begin on a Thursday, so Saturday is two days in. The division drops
    // the part of the week that has passed and + 1 moves to the next, so the clock only goes
    // forward: from day 10, 10 / 7 + 1 = 2 weeks, which leads to noon of day 16. The restart comes
    // after this, so that the game starts with the new time.
    server.clock().advanceTo((server.clock().now() / core::kWeek + 1) * core::kWeek + kFirstSaturdayNoon);
    game.restart();
    if (!game.runUntil([&game] { return game.game().player().serverManager.checkDiscountEnable(); })) {
        throw harness::Failure("the sale's poster has not come");
    }
}

}  // namespace playtest
