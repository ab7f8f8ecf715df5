/*
 * Shows finished levels through the hub's result layers and checks what they leave behind: coins,
 * energy, level records, the reached level, the map's navigation state and the screens that open.
 * The tests share one fixture, which builds a board::LevelResult by hand and lets the counters run
 * out before the balances are compared. Passes of a loop work on the same profile, so a later pass
 * starts from what an earlier one stored. Event levels take their own end layer and credit their
 * own totals.
 */
#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/level/level_end.h"
#include "screens/level/level_fixture.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"

namespace screens {
namespace {

using testing::ElementsAre;

class Results : public LevelScreens {
protected:
    // Victory follows from the stars, so zero stars gives a lost level. Fields that are not set
    // here keep the defaults of LevelResult.
    static board::LevelResult resultOf(int level, int stars, int score = 1000) {
        board::LevelResult result;
        result.level = level;
        result.victory = stars > 0;
        result.stars = stars;
        result.score = score;
        return result;
    }
    /// Shows the result until all is counted, and answers the coins and the energy that it paid.
    std::pair<int, int> show(const board::LevelResult& result) {
        // The balances are read first because the answer is a difference, which lets a test call
        // this repeatedly on one profile.
        const int coins = profile().wallet.getCoin();
        const int energy = profile().energy.getHeart();
        hub().addLayerEndVictory(result);
        game.run(5);
        return {profile().wallet.getCoin() - coins, profile().energy.getHeart() - energy};
    }
    static player::Progress& progress() { return profile().progress; }
    static ui::MapChangeModel& navigation() { return ui::services().mapChangeModel; }
};

TEST_F(Results, CoinsArePaidForNewStarsAndEnergyEveryTime) {
    struct Case {
        int stars;
        int score;
        std::pair<int, int> paid;
        player::LevelRecord record;
    };
    // The cases build on each other. One star pays 50, and three stars then pay the 250 that are
    // still open. A repeat of three stars pays energy only. The record keeps the best score and
    // the best stars separately: two stars with 850 points raise 800 to 850 but leave the three
    // stars. A loss stores nothing, whatever its score.
    for (const auto& [stars, score, paid, record] :
         {Case{0, 900, {0, 0}, {false, 0, 0}}, Case{1, 500, {50, 0}, {false, 500, 1}},
          Case{3, 800, {250, 5}, {false, 800, 3}}, Case{3, 700, {0, 5}, {false, 800, 3}},
          Case{2, 850, {0, 2}, {false, 850, 3}}}) {
        EXPECT_EQ(show(resultOf(1, stars, score)), paid) << stars;
        EXPECT_EQ(progress().levelInfo(1), record) << stars;
        EXPECT_EQ(progress().getCurLevel(), stars > 0 ? 2 : 1);
        back();
    }
}

TEST_F(Results, WhatIsCountedUpIsWhatIsPaid) {
    board::LevelResult result = resultOf(1, 2);
    result.bonusCoin = 14;
    // Two new stars are worth 50 + 100 coins, and the bonus of 14 makes 164.
    EXPECT_EQ(show(result), std::pair(164, 2));
    EXPECT_THAT(game.shownTexts(), testing::IsSupersetOf({"164", "2"}));
}

TEST_F(Results, CoinsPastWhatTheCountersShowAreKeptWhole) {
    // Nine below the limit of the display, so a payment of 314 goes past it. The next line adds
    // the difference to the present balance, which sets it whatever the profile began with.
    constexpr int kHeld = player::kMostShownBalance - 9;
    profile().wallet.addCoin(kHeld - profile().wallet.getCoin());
    board::LevelResult result = resultOf(1, 3);
    result.bonusCoin = 14;
    EXPECT_EQ(show(result), std::pair(314, 5));
    back();

    // The same result is credited again as an event level. Only the 50 event coins may be added,
    // not the 314 a second time.
    result.eventCoins = 50;
    player::creditEventLevel(ui::services().player.context, profile(), result);
    EXPECT_EQ(profile().wallet.getCoin(), kHeld + 314 + 50);
}

TEST_F(Results, ASkipIsAThreeStarWin) {
    board::LevelResult result = resultOf(1, 0, 10);
    result.skipped = true;
    // The result itself says zero stars and 10 points. The skip replaces both with three stars and
    // the third threshold, 300, and pays like a first win with three stars.
    result.starScore = {100, 200, 300};
    EXPECT_EQ(show(result), std::pair(300, 5));
    EXPECT_EQ(progress().levelInfo(1), (player::LevelRecord{false, 300, 3}));
    EXPECT_EQ(progress().getCurLevel(), 2);
}

TEST_F(Results, APagesLastLevelSetsTheGateOnce) {
    // A page holds fifteen levels, so 15 is the last of the first page and 16 lies behind the
    // gate.
    progress().setCurLevel(15);
    for (const bool isFirstWin : {true, false}) {
        // Clears the wish to move on that the first pass left, so that the check at the end sees
        // this win alone.
        navigation().resetState();
        show(resultOf(15, 1));
        EXPECT_TRUE(progress().needUnlock());
        EXPECT_EQ(progress().getCurLevel(), 15);
        EXPECT_TRUE(progress().levelInfo(16).lock);
        back();
        // The gate stays set after both wins, but only the first one asks the map to move on.
        EXPECT_EQ(navigation().isMoveToNextEnabled(), isFirstWin);
    }
}

TEST_F(Results, NextLeadsToTheMapOnceAndOnToAnOpenPage) {
    progress().setCurLevel(20);
    // Opens the second page, so that a win at 15 has somewhere to lead.
    progress().getLevelInfo(16).lock = false;
    // After level 14 the map is placed at 14 and moves on from there. After 15 it is placed at 16
    // at once, on the next page, with no move left to make.
    for (const auto& [level, located] : {std::pair{14, 14}, {15, 16}}) {
        opened.clear();
        driver.open(level);
        show(resultOf(level, 1));
        tapText(res::text::next_level);
        EXPECT_THAT(opened, ElementsAre("map"));
        EXPECT_EQ(navigation().getLocateLevel(), located);
        EXPECT_EQ(navigation().isMoveToNextEnabled(), located == level);
        EXPECT_TRUE(navigation().needShowStart());
    }
}

TEST_F(Results, OneAdForEachResultButNoneForTheFirstLevel) {
    overhear("showInterstitial");
    show(resultOf(1, 3));
    back();
    EXPECT_EQ(heard.size(), 0);
    for (const int stars : {0, 2}) {
        heard.clear();
        show(resultOf(2, stars));
        // Counted before and after leaving, since the way out must not bring a second ad.
        EXPECT_EQ(heard.size(), 1);
        back();
        EXPECT_EQ(heard.size(), 1);
    }
}

TEST_F(Results, TheFreeSpinIsOfferedOnlyWithAVideo) {
    for (const std::string isReady : {"false", "true"}) {
        // The lambda holds its own copy of the answer, as the bridge keeps it beyond this pass of
        // the loop.
        game.frame().bridge.define(platform::bridge_class::AdsHelper, "isVideoReady", [isReady] { return isReady; });
        show(resultOf(1, 1));
        // Without a video there is nothing to tap. The comparison below covers both directions:
        // the wheel opens with a video and stays shut without one.
        if (game.findText(res::text::free)) tapText(res::text::free);
        EXPECT_EQ(opened == std::vector<std::string>{"wheel"}, isReady == "true");
        back();
        opened.clear();
    }
}

TEST_F(Results, AnEventScreenSendsTheMapToTheCurrentLevel) {
    progress().setCurLevel(20);
    driver.open(1001);
    // Set beforehand so that the last check proves that leaving the level clears it. The map must
    // go to 20, the level reached, and not to the event level 1001.
    navigation().setDefaultMap(true);
    hub().addLoadLayer(false);
    game.run(kSettled);
    EXPECT_THAT(opened, ElementsAre("map"));
    EXPECT_EQ(navigation().getLocateLevel(), 20);
    EXPECT_FALSE(navigation().isDefaultMap());
}

TEST_F(Results, ASceneChangeDuringTheEntranceLosesNeitherInputNorTheWin) {
    hub().addLayerEndVictory(resultOf(1, 2));
    // Five ticks are still within the entrance, while input is switched off. Replacing the scene
    // cuts the entrance short, so neither switching input on again nor storing the win may depend
    // on its end.
    game.step(5);
    EXPECT_FALSE(engine::events().isEnabled());
    game.director().replaceScene();
    game.step();
    EXPECT_TRUE(engine::events().isEnabled());
    EXPECT_EQ(progress().getCurLevel(), 2);
}

TEST_F(Results, AnEventLevelCreditsItsCatchAndLeadsToItsEvent) {
    using Text = const std::string&;
    game.frame().bridge.define(platform::bridge_class::FacebookHelper, "shareWithLogin",
                               [](Text, Text, Text, Text, Text) {});
    overhear("shareWithLogin");
    const int coins = profile().wallet.getCoin();
    for (const int level : {1001, 2001}) {
        driver.open(level);
        board::LevelResult result = model().getResult();
        // Gives 10 for level 1001 and 20 for 2001, so a catch credited to the wrong event would
        // show in the totals.
        result.caught = level / 100;
        result.eventCoins = 50;
        hub().addLayerAdventureEnd(result);
        game.run(kSettled);
        // One event is left with the back key and the other by sharing. Both ways must remove the
        // background and the dimmer, and only the second may call the bridge and mark the event as
        // shared.
        level == 1001 ? back() : tapText(res::text::share);
        EXPECT_EQ(hub().getLayerBackground(), nullptr);
        EXPECT_EQ(hub().getLayerGray(), nullptr);
    }
    EXPECT_THAT(opened, ElementsAre("fish", "christmas"));
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_TRUE(profile().getChristmasInfo().hasShared());
    EXPECT_EQ(profile().getAdvInfo().getTotalNum(), 10);
    EXPECT_EQ(profile().getChristmasInfo().getTotalNum(), 20);
    EXPECT_EQ(profile().wallet.getCoin(), coins + 100);
}

}  // namespace
}  // namespace screens
