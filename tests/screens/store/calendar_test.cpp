/*
 * Buys the calendar from its popup, then moves the clock through its days and checks the wallet
 * and the look of the cells. The popup is opened anew after a claim, since claiming closes it. The
 * last test covers a calendar that was not announced, and the ad banner that is hidden meanwhile.
 */
#include "player/store/calendar_info.h"
#include "screens/store/calendar/calendar_cell.h"
#include "screens/store/calendar/layer_calendar.h"
#include "screens/store/store_fixture.h"

namespace screens {
namespace {

class CalendarTest : public StoreTest {
protected:
    void open() {
        hub().addLayerCalendar();
        settle();
    }
    void claim() {
        game.tapText(res::text::Claim);
        game.waitUntilGone<LayerCalendar>();
    }
    /// A letter for each of the first five days: claimed, missed, or a dot for one that is still to be had.
    std::string marks() {
        std::string letters;
        for (CalendarCell* cell : game.findAll<CalendarCell>()) {
            // The tick is looked for first, so a claimed cell reads 'c' whether or not it has a
            // shader.
            letters += harness::findPicture(*cell, res::TICK) ? 'c' : cell->shader() ? 'm' : '.';
        }
        return letters.substr(0, 5);
    }
};

TEST_F(CalendarTest, ItStaysOpenForThePurchaseAndThenPaysDayByDay) {
    playtest::announcePacks(game, {player::FestivalType::calendar});
    open();
    buyFor(999);
    claim();
    EXPECT_EQ(profile().wallet.getDiamond(), 25);

    open();
    EXPECT_EQ(marks(), "c....");
    EXPECT_TRUE(game.findText(res::text::calendar_close));
    letPass(2 * core::kDay);
    game.step();
    EXPECT_EQ(marks(), "cm...");
    claim();
    EXPECT_EQ(profile().wallet.getCoin(), 2500);

    open();
    EXPECT_EQ(marks(), "cmc..");
    // With the two days above this makes 30 since the purchase, and the popup goes without a tap.
    letPass(28 * core::kDay);
    game.waitUntilGone<LayerCalendar>();
}

TEST_F(CalendarTest, WithoutAWindowItClosesAtOnceAndGivesTheBannerBack) {
    player().adsManager.showBanner();
    hub().addLayerCalendar();
    EXPECT_FALSE(player().adsManager.hasBanner());
    game.waitUntilGone<LayerCalendar>(kSettled);
    EXPECT_TRUE(player().adsManager.hasBanner());
}

}  // namespace
}  // namespace screens
