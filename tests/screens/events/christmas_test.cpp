/*
 * The Christmas event is driven from its icon on the map through plays of its level to the bells
 * that pay for caught hats. Results are checked in four places: the player's record, the wallet,
 * the ranking on screen and the total held by the test server. Two free plays come each day, and
 * further ones cost diamonds. Time is moved to cross a day or the end of the window, also while a
 * level is being played.
 */
#include "res/christmas.h"
#include "player/events/christmas_info.h"
#include "playtest/player.h"
#include "res/map.h"
#include "screens/events/christmas/layer_christmas_dun.h"
#include "screens/events/common/play_button.h"
#include "screens/events/common/reward_bubbles.h"
#include "screens/events/event_fixture.h"
#include "screens/level/offers/layer_end_buy.h"
#include "screens/level/result/layer_adventure_end.h"

namespace screens {
namespace {

using testing::Each;
using testing::ElementsAre;

// Bells count from 1 and are tagged from here, so bell 1 has tag 11 and bell 3 has tag 13.
constexpr int kBellTag = 10;

class ChristmasEvent : public EventTest {
protected:
    ChristmasEvent() : EventTest(player::ActivityType::chrismas) {}

    static player::ChristmasInfo& record() { return profile().getChristmasInfo(); }

    LayerChristmasDun& openScreen() {
        tapPicture(res::CHRISTMASICON);
        return game.waitFor<LayerChristmasDun>();
    }
    // The found node is used without a check, so the bell must exist on the screen that is open or
    // about to open.
    void tapBell(int bell) { tap(*harness::findTag(game.waitFor<LayerChristmasDun>(), kBellTag + bell)); }

    /// From the event's screen through a play of its level, back to its screen over the level. Answers the hats.
    int playOnce() {
        tapText(res::text::play);
        driver.begin();
        // One run to the end may stop at the offer to go on instead of the result, so the loop
        // declines and plays on until the result layer is there.
        while (!game.find<LayerAdventureEnd>()) {
            driver.playToEnd();
            game.run(2 * kSettled);
            // A deer that got away ends the play unless a fresh board is bought.
            if (game.find<LayerEndBuy>()) back();
        }
        // The hats are read while the result is still up, before going back leaves the level.
        const int hats = driver.model().getResult().caught;
        game.run(kSettled);
        back();
        return hats;
    }

    /// The total that the server holds for the player in the open window.
    int uploadedTotal() {
        const std::string& id = profile().identity.getId();
        // The window must still be open, since its record is used without a check. Its level tells
        // the server which window's ranking is meant.
        const player::ActivityRecord* window = ui::services().player.calendar.getActivity(activity);
        const std::string reply = server.post(
            "festivalrank.php",
            {{"fuids", fmt::format(R"(["{}"])", id)}, {"userid", id}, {"level", std::to_string(window->level)}});
        // A reply without a score gives -1, which cannot be mistaken for a total of 0.
        return static_cast<int>(core::JsonReader::parse(reply)["me"]["score"].integerOr(-1));
    }
};

TEST_F(ChristmasEvent, APlayIsCreditedRankedAndEachBellPaysOnceAndTheNextWindowStartsClean) {
    // One rival far above and one at 1 put the player in the middle of the list. That order needs
    // more than one hat, which is asserted before the ranking is compared.
    addRivals({9'000, 1});
    const int energy = profile().energy.getHeart();
    openScreen();
    const int hats = playOnce();
    game.waitFor<LayerChristmasDun>();
    EXPECT_EQ(driver.model().getLevel(), *record().getCurrentChristmasLevel());
    EXPECT_EQ(profile().energy.getHeart(), energy) << "a Christmas play costs no energy";
    EXPECT_EQ(record().getTotalNum(), hats);
    EXPECT_EQ(record().getPlayTime(), 1);
    ASSERT_GT(hats, 1);
    EXPECT_EQ(uploadedTotal(), hats);
    EXPECT_THAT(rankedCounts(), ElementsAre(9'000, hats, 1));

    back();
    EXPECT_TRUE(game.runUntil([this] { return isMapClear(); }));
    // The total is brought to exactly 600, enough for bells 1 and 2 but not for bell 3. Bell 1
    // pays 750 coins and bell 2 pays 1500, hence 2250 for both.
    record().addTotalNum(600 - hats);
    const int coins = profile().wallet.getCoin();
    openScreen();
    tapBell(2);
    EXPECT_TRUE(game.findText(res::text::ChristmasTip)) << "bell 1 comes first";
    EXPECT_EQ(profile().wallet.getCoin(), coins);
    game.run(3 * kSettled);
    tapBell(1);
    // The second tap on the same bell must not pay again, and neither must the tap after the
    // restart.
    tapBell(1);
    EXPECT_EQ(profile().wallet.getCoin(), coins + 750);
    EXPECT_TRUE(game.findPicture(res::GOTBELL));

    restart();
    openScreen();
    tapBell(1);
    EXPECT_EQ(profile().wallet.getCoin(), coins + 750);
    tapBell(2);
    EXPECT_EQ(profile().wallet.getCoin(), coins + 2250);
    tapBell(3);
    EXPECT_EQ(game.findAll<RewardDetail>().size(), 1U) << "a bell not yet reached tells what it holds";

    letPass(core::kWeek);
    EXPECT_TRUE(isMapClear()) << "the screen closes with the window";
    EXPECT_FALSE(game.findPicture(res::CHRISTMASICON));

    skipToNextWindow();
    openScreen();
    EXPECT_EQ(record().getTotalNum(), 0);
    // getPlayTime counts the free plays that are left: 1 after the single play above, and 2 again
    // in the new window.
    EXPECT_EQ(record().getPlayTime(), 2);
    EXPECT_FALSE(game.findPicture(res::GOTBELL));
    EXPECT_THAT(rankedCounts(), Each(0));
    EXPECT_EQ(profile().wallet.getCoin(), coins + 2250);
}

TEST_F(ChristmasEvent, PlaysBeyondTheDailyOnesCostDiamondsAndANewDayRenewsThemOnOneButton) {
    EXPECT_EQ(record().startPlay(), player::PlayStart::started);
    EXPECT_EQ(record().startPlay(), player::PlayStart::started);
    // A paid play costs 20 diamonds. With 19 the tap spends nothing and leads to the diamond shop.
    setDiamonds(19);
    openScreen();
    EXPECT_TRUE(game.findLabel("20"));
    tapText(res::text::play);
    EXPECT_EQ(profile().wallet.getDiamond(), 19);
    EXPECT_TRUE(game.findTag(frame::LayerTag::layerDiamondShop));
    back();

    // The screen stays open across the day's end. The button must be replaced rather than joined
    // by a second one, and it no longer shows the price.
    letPass(core::kDay);
    EXPECT_EQ(game.findAll<EventPlayButton>().size(), 1U);
    EXPECT_EQ(record().getPlayTime(), 2);
    EXPECT_FALSE(game.findLabel("20"));

    player::LiveCalendar& calendar = ui::services().player.calendar;
    player::ActivityRecord window = *calendar.getActivity(activity);
    // The window is copied with a level number that has no level behind it and then put back, so
    // that starting fails while the event itself is still running.
    window.openLevel = {9999};
    calendar.setActivities({window});
    tapText(res::text::play);
    EXPECT_TRUE(game.findText(res::text::event_no_level));
    EXPECT_EQ(record().getPlayTime(), 2) << "nothing is spent on a level that isn't there";
}

// Quitting clears the level's board away but keeps its scene, stopped at the player's turn, under the event's screen
// and then under the cover on the way to the map.
TEST_F(ChristmasEvent, APlayerWhoTakesOverAfterAQuitPlayFindsNoBoardToSwapOnAndGoesBackToTheMap) {
    openScreen();
    tapText(res::text::play);
    driver.begin();
    back();
    // The same word is tapped twice, since quitting is asked for and then confirmed.
    tapText(res::text::quit);
    tapText(res::text::quit);
    game.waitFor<LayerChristmasDun>();

    playtest::Player player(game);
    player.playUntil([this] { return isMapClear(); });
    // The board is gone although its scene remains, so an automatic player that looked at the
    // scene alone would try to swap here.
    EXPECT_EQ(player.movesMade(), 0);
}

TEST_F(ChristmasEvent, AWindowThatEndsDuringAPlayLeadsBackToTheMap) {
    openScreen();
    tapText(res::text::play);
    driver.begin();
    // The server's clock jumps without a frame being run, and the result is then put up by hand.
    // The window is thus over by the time the result is closed, and there is no event screen to
    // return to.
    server.clock().advance(static_cast<double>(core::kWeek));
    hub().addLayerAdventureEnd(driver.model().getResult());
    game.run(kSettled);
    back();
    EXPECT_TRUE(game.runUntil([this] { return isMapClear(); }));
}

}  // namespace
}  // namespace screens
