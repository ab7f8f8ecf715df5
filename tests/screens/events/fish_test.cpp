/*
 * Plays the fish event from its map icon through its screen, the play popup, a level and back.
 * Plays, catches and claimed stages live in the AdventureInfo record, which the tests also change
 * directly to reach a state without playing for it. The screens then have to show that state, and
 * the week's test also compares it with the total on the server. Clock moves and restarts check
 * what lasts within a period and what begins anew.
 */
#include "res/fish.h"
#include "frame/constants/event_names.h"
#include "player/events/adventure_info.h"
#include "res/map.h"
#include "screens/events/common/play_button.h"
#include "screens/events/event_fixture.h"
#include "screens/events/fish/chest_panel.h"
#include "screens/events/fish/daily_panel.h"
#include "screens/events/fish/layer_dun_pop.h"
#include "screens/events/fish/layer_dungeons.h"
#include "screens/level/result/layer_adventure_end.h"
#include "ui/kit/text.h"

namespace screens {
namespace {

using player::AdventureInfo;
using testing::Each;
using testing::ElementsAre;

class FishAdventure : public EventTest {
protected:
    FishAdventure() : EventTest(player::ActivityType::dungeon) {}

    static AdventureInfo& record() { return profile().getAdvInfo(); }

    void openScreen() {
        tapPicture(res::DAILYADVENTURE);
        game.waitFor<LayerDungeons>();
        game.run(kSettled);
    }
    void tapPlay() { tap(game.waitFor<EventPlayButton>()); }
    void tapPrize() { tap(*harness::find<ui::NodeButton>(game.waitFor<DailyPanel>())); }
    /// The chest on show, and then its rewards' flight.
    void tapChest() {
        tap(game.waitFor<ChestPanel>());
        game.run(2 * kSettled);
    }
    void buyPlayInPopup() { tap(*harness::findLabel(game.waitFor<LayerDunPop>(), "20")); }
    /// What the server holds as the player's total of the period.
    int uploadedTotal() {
        const std::string& id = profile().identity.getId();
        const auto period = std::to_string(ui::services().player.calendar.getActivity(activity)->level);
        // The request names the player as the only friend and takes the period from the calendar,
        // so it has to be sent while the activity is still listed there.
        const std::string reply =
            server.post("festivalrank.php", {{"fuids", "[\"" + id + "\"]"}, {"userid", id}, {"level", period}});
        return core::JsonReader::parse(reply)["me"]["score"].integerOr(0);
    }
    /// A fish level goes on as long as there are moves, and more are declined.
    void playToTheLastMove() {
        // Each back() turns down the offer of moves at which the bot stopped; a level already
        // ended skips the loop.
        for (driver.playToEnd(); driver.model().getPhase() != board::Phase::ended; driver.playToEnd()) back();
    }
    void startNormalLevels(int levels) {
        while (levels-- > 0) record().addOneDayTime();
    }
};

TEST_F(FishAdventure, AWeekIsPlayedRankedAndPaidOnceAndTheNextStartsClean) {
    addRivals({3000, 10});
    openScreen();
    EXPECT_EQ(game.findAll<EventPlayButton>().size(), 1U);

    // Exactly the price, so that an empty wallet proves one full payment.
    setDiamonds(AdventureInfo::getDiamondCost());
    tapPlay();
    buyPlayInPopup();
    EXPECT_EQ(profile().wallet.getDiamond(), 0);
    EXPECT_EQ(record().getPlayTime(), 1);
    EXPECT_EQ(game.findAll<EventPlayButton>().size(), 1U) << "the popup's close rebuilds the face, not the button";

    const int energy = profile().energy.getHeart();
    tapPlay();
    driver.begin();
    EXPECT_EQ(driver.model().getLevel(), 1001);
    playToTheLastMove();
    game.waitFor<LayerAdventureEnd>();
    game.run(kSettled);
    const int caught = record().getTotalNum();
    EXPECT_GT(caught, 0);
    EXPECT_EQ(record().getPlayTime(), 0);
    EXPECT_EQ(profile().energy.getHeart(), energy) << "a fish level costs no energy";
    back();
    game.waitFor<LayerDungeons>();
    game.run(kSettled);
    // The catch has to fall between the two rivals for this order to hold.
    EXPECT_THAT(rankedCounts(), ElementsAre(3000, caught, 10));
    EXPECT_EQ(uploadedTotal(), caught);

    // Enough for both daily stages and the first chest.
    record().addCollect(AdventureInfo::getTotalBonusConfig(1).target);
    back();
    EXPECT_TRUE(game.runUntil([this] { return isOnMap(); }));
    const int coins = profile().wallet.getCoin();
    openScreen();
    tapPrize();
    tapPrize();
    tapChest();
    // The first chest gives 1000, as the chest test shows by itself, and the two daily stages give
    // the other 500 together.
    const int paid = coins + 500 + 1000;
    EXPECT_EQ(profile().wallet.getCoin(), paid);

    restart();
    openScreen();
    tapPrize();
    tapChest();
    EXPECT_EQ(profile().wallet.getCoin(), paid);
    EXPECT_EQ(record().getTotalNum(), caught + AdventureInfo::getTotalBonusConfig(1).target);
    EXPECT_EQ(uploadedTotal(), record().getTotalNum());

    // The clock moves while the screen is open, so the screen has to close by itself, without a
    // restart.
    letPass(core::kWeek);
    EXPECT_TRUE(isMapClear()) << "the screen closes with the window";
    restart();
    EXPECT_FALSE(game.findPicture(res::DAILYADVENTURE));

    skipToNextWindow();
    openScreen();
    EXPECT_EQ(record().getTotalNum(), 0);
    EXPECT_EQ(record().getTotalState(), 1);
    EXPECT_EQ(record().getTodayState(), 1);
    // Each also accepts an empty list: this rules out old counts but does not ask for rows.
    EXPECT_THAT(rankedCounts(), Each(0));
}

TEST_F(FishAdventure, APlayIsReportedByTheFirstPageOfItsGroupFromStartToEnd) {
    player::LiveCalendar& calendar = ui::services().player.calendar;
    player::ActivityRecord window = *calendar.getActivity(activity);
    // `window` is a copy, so the new group takes effect only through setActivities.
    window.openLevel = {2};
    calendar.setActivities({window});
    // With a play in hand the button starts the level directly, without the popup.
    record().addPlayTime(1);
    openScreen();
    tapPlay();
    driver.begin();
    EXPECT_EQ(driver.model().getLevel(), 1008);
    playToTheLastMove();
    game.waitFor<LayerAdventureEnd>();

    EXPECT_THAT(levelReports(), ElementsAre("startLevel level_1008", "failLevel level_1008"));
}

TEST_F(FishAdventure, PlayOffersTheFreeWaysFirstThenThePriceAndSpendsNothingInVain) {
    openScreen();
    tapPlay();
    game.waitFor<LayerDunPop>();
    EXPECT_TRUE(game.findLabel("0/3"));
    tapText(res::text::play_now);
    EXPECT_TRUE(game.runUntil([this] { return isMapClear(); })) << "back to the map to play levels";

    startNormalLevels(AdventureInfo::kLevelsForFreePlays);
    EXPECT_EQ(record().getPlayTime(), 2);
    // Takes back the two plays just earned, since with any left the popup would not come up to
    // offer the next way.
    record().addPlayTime(-2);
    openScreen();
    tapPlay();
    EXPECT_TRUE(game.findText(res::text::share_descrip));
    tapText(res::text::share);
    back();  // Not signed in: the stand-in's sign-in box.
    EXPECT_EQ(record().getPlayTime(), 1) << "the share gives a play";
    record().addPlayTime(-1);
    // The play was removed while the screen was open, so the screen is told to rebuild its button.
    hub().sendEvent(frame::EVENT_RECREATE_BUTTON);

    setDiamonds(AdventureInfo::getDiamondCost() - 1);
    tapPlay();
    EXPECT_FALSE(game.find<LayerDunPop>()) << "no free way is left";
    EXPECT_TRUE(game.findTag(frame::LayerTag::layerDiamondShop));
    EXPECT_EQ(profile().wallet.getDiamond(), AdventureInfo::getDiamondCost() - 1);
    back();

    player::LiveCalendar& calendar = ui::services().player.calendar;
    player::ActivityRecord window = *calendar.getActivity(activity);
    // No level exists for this group, and the 100 diamonds set below cover the price, so an
    // unchanged wallet shows that nothing is paid when there is no level to play.
    window.openLevel = {9};
    calendar.setActivities({window});
    setDiamonds(100);
    tapPlay();
    EXPECT_TRUE(game.findText(res::text::event_no_level));
    EXPECT_EQ(profile().wallet.getDiamond(), 100);
    EXPECT_TRUE(game.find<LayerDungeons>());
}

TEST_F(FishAdventure, ChestsArePaidOneAtATimeALockedOneTellsWhatItNeedsAndLaterOnesCanBeSeen) {
    // Enough for the first two chests; the third needs 2000, which leaves the 750 fish the label
    // asks for.
    record().addCollect(1250);
    const int coins = profile().wallet.getCoin();
    openScreen();
    tapChest();
    EXPECT_EQ(profile().wallet.getCoin(), coins + 1000);
    tapChest();
    EXPECT_EQ(record().getTotalState(), 3);
    tap(game.waitFor<ChestPanel>());
    EXPECT_EQ(record().getTotalState(), 3);
    EXPECT_TRUE(game.findLabel(ui::text(res::text::adv_more_fish, 750)));

    // The reference is kept across both arrow taps, which relies on the arrows changing this panel
    // in place and not replacing it.
    auto& panel = game.waitFor<ChestPanel>();
    tap(*harness::findPicture(panel, res::DUNGEONSARROW));
    EXPECT_TRUE(harness::findLabel(panel, "3000"));
    tap(*harness::findPicture(panel, res::DUNGEONSARROW_LEFT));
    EXPECT_TRUE(harness::findLabel(panel, "2000"));
    EXPECT_FALSE(harness::findPicture(panel, res::DUNGEONSARROW_LEFT)) << "the chests claimed are not shown again";
}

}  // namespace
}  // namespace screens
