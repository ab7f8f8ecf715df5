/*
 * Drives the parts of a player's profile through me() and checks what they report: energy, wallet,
 * boosters, daily rewards, the star gate, tasks, server events, the inbox and the cards of
 * players. Time moves when a test calls wait or sets the clock, so the expected seconds are exact.
 * The parts are not isolated: using an energy bag or paying diamonds also moves a task, and a
 * claimed task pays into the wallet.
 */
#include "player/fixture.h"

namespace player {
namespace {

using ProfileTest = PlayerTest;

// Energy is full at 30, one play costs 5, and one unit comes back per 360 seconds. The clock text
// is empty while energy is full.
TEST_F(ProfileTest, EnergyRegeneratesOnlyAfterAWholePeriodAndUpToFull) {
    Energy& energy = me().energy;
    EXPECT_EQ(energy.getTime(), "");
    ASSERT_TRUE(energy.costEnergy());
    wait(100);
    // 260 seconds are left of the first 360, while the way to full takes five periods less the 100
    // already waited, 1700 seconds.
    EXPECT_EQ(energy.getTime(), "04:20");
    EXPECT_EQ(energy.getMaxHeartDeltaTime(), 5 * 360 - 100);

    // 100 + 260 is exactly one period, and that is not yet enough: the count stays at 25 until one
    // more second has passed. The clock then shows 359 seconds, so the extra second counts towards
    // the next unit.
    wait(260);
    energy.refreshData();
    EXPECT_EQ(energy.getHeart(), 25);
    wait(1);
    EXPECT_EQ(energy.getTime(), "05:59");
    EXPECT_EQ(energy.getHeart(), 26);

    // A day has room for 240 units, but refilling stops at 30.
    wait(kDay);
    EXPECT_EQ(energy.getTime(), "");
    EXPECT_EQ(energy.getHeart(), 30);
}

TEST_F(ProfileTest, BagsGoBeyondFullAndTheClockStartsWhenEnergyDropsBelowIt) {
    me().energyBags.addEnergyBag(ToolType::energy5, 1);
    me().energyBags.useEnergyBag(ToolType::energy5);
    EXPECT_EQ(me().energy.getHeart(), 35);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy5), 0);
    EXPECT_EQ(me().tasks.getTask(TaskKind::useEnergyBag5)->count, 1);

    // 35 less 5 is 30, which is still full, so the hour that follows adds nothing. Six more plays
    // use up the 30 and the seventh is refused. No time passes after the first of those six, so a
    // whole period is left on the clock.
    me().energy.costEnergy();
    wait(kHour);
    for (int level = 0; level < 6; ++level) EXPECT_TRUE(me().energy.costEnergy());
    EXPECT_FALSE(me().energy.costEnergy());
    EXPECT_EQ(me().energy.getHeart(), 0);
    EXPECT_EQ(me().energy.getTime(), "06:00");
}

TEST_F(ProfileTest, UnlimitedEnergyAddsUpAndItsEndRefreshesTheCounters) {
    Energy& energy = me().energy;
    energy.setUnlimit(7200);
    // One hour is left of the first grant, and the new 7200 seconds are added to it: 3600 + 7200
    // is three hours.
    wait(3600);
    energy.setUnlimit(7200);
    EXPECT_EQ(energy.getTime(), "03:00:00");
    // While the grant runs, a play succeeds, and the count still reads 30 after the play and the
    // added 7.
    EXPECT_TRUE(energy.costEnergy());
    energy.addHeart(7);
    EXPECT_EQ(energy.getHeart(), 30);

    wait(7201);
    EXPECT_EQ(energy.getTime(), "59:59");
    wait(3599);
    // Cleared after the wait, so the event below must come from getTime itself, which notices the
    // end when it is asked.
    presenter.events.clear();
    EXPECT_EQ(energy.getTime(), "");
    EXPECT_THAT(presenter.events, ElementsAre("update_mainframe_data"));
    // An ended grant leaves no remainder behind, so 60 seconds show as one minute.
    energy.setUnlimit(60);
    EXPECT_EQ(energy.getTime(), "01:00");

    // No longer than the game holds, from now; what is asked for stops earlier, where unlimitRoom says.
    for (int unit = 0; unit <= Energy::kLongestUnlimit / Energy::kUnlimitUnit; ++unit) {
        // The loop starts at zero and so asks for one unit more than the limit holds, on top of
        // the minute still running.
        energy.setUnlimit(Energy::kUnlimitUnit);
    }
    // An hour later there is room again, and one more unit fills the time back up to the full
    // length.
    wait(kHour);
    energy.setUnlimit(Energy::kUnlimitUnit);
    EXPECT_EQ(energy.getTime(), fmt::format("{}:00:00", Energy::kLongestUnlimit / kHour));
}

TEST_F(ProfileTest, TheWalletRefusesWhatItCannotPayAndNeverWrapsRound) {
    me().wallet.addDiamond(100);
    // A refused payment takes nothing, since the next line can still pay the whole 100.
    EXPECT_FALSE(me().wallet.decDiamond(101));
    EXPECT_TRUE(me().wallet.decDiamond(100));
    EXPECT_TRUE(me().tasks.getTask(TaskKind::useDiamond)->isClaimable());
    EXPECT_FALSE(me().wallet.decCoin(1));

    // The plain sum would overflow an int; the amount stops at kMostHeld instead.
    me().wallet.addCoin(INT_MAX);
    me().wallet.addCoin(1);
    EXPECT_EQ(me().wallet.getCoin(), kMostHeld);
}

TEST_F(ProfileTest, TimeLimitedBoostersAreSpentOldestFirstAndLastADay) {
    Boosters& boosters = me().boosters;
    boosters.pushLimitTool(ToolType::rearrange, 2);
    wait(kHour);
    boosters.pushLimitTool(ToolType::rearrange);
    // Two were pushed at the start and one an hour later; this takes one of the first two.
    boosters.useLimitTool(ToolType::rearrange);

    // Exactly one day after the first push nothing has run out; one second later the older booster
    // goes. The list holds end times, so the one left ends an hour less that second from now.
    wait(kDay - kHour);
    EXPECT_FALSE(boosters.checkLimit());
    wait(1);
    EXPECT_TRUE(boosters.checkLimit());
    EXPECT_THAT(boosters.getLimitTool(ToolType::rearrange), ElementsAre(clock.now() + kHour - 1));
}

TEST_F(ProfileTest, TheDailyRunGoesByCalendarDays) {
    constexpr core::Seconds kNewYear = 1'830'297'600;  // 2028-01-01 00:00
    struct Case {
        int lastDay;
        core::Seconds claimedAt;
        DailyRewards::Today expected;
    };
    clock.setNow(kNewYear);
    // A claim one second before midnight is yesterday's, so day 3 leads to 4. After day 6 the run
    // starts again at 1, and a last claim from the day before yesterday breaks it as well. A claim
    // stamped today counts as taken, and so does one five days in the future.
    for (const Case& test : {Case{-1, -1, {1, false}}, Case{3, kNewYear - 1, {4, false}},
                             Case{6, kNewYear - kDay, {1, false}}, Case{3, kNewYear - kDay - 1, {1, false}},
                             Case{3, kNewYear, {3, true}}, Case{3, kNewYear + 5 * kDay, {3, true}}}) {
        load(fmt::format(R"({{"dailyReward": {}, "dailyTimeStamp": {}}})", test.lastDay, test.claimedAt));
        EXPECT_EQ(me().daily.getCurDay(), test.expected) << test.claimedAt - kNewYear;
    }
}

TEST_F(ProfileTest, TheGateCountsTheStarsUpToTheCurrentLevel) {
    me().progress.setCurLevel(15);
    EXPECT_TRUE(me().progress.checkStar());
    me().progress.setCurLevel(30);
    // Stars beyond the current level must not help. With levels 1 to 29 these three would make 32,
    // yet the gate stays shut at 29 and opens once level 30 adds the thirtieth.
    me().progress.getLevelInfo(31).starNum = 3;
    for (int level = 1; level <= 29; ++level) me().progress.getLevelInfo(level).starNum = 1;
    EXPECT_FALSE(me().progress.checkStar());
    me().progress.getLevelInfo(30).starNum = 1;
    EXPECT_TRUE(me().progress.checkStar());
}

TEST_F(ProfileTest, TasksAreClaimedRungByRungUpToTheEndOfTheMap) {
    TaskInfo& tasks = me().tasks;
    EXPECT_FALSE(tasks.claim(TaskKind::unlockLevel, me().toolModel));
    me().progress.setCurLevel(511);
    tasks.useToolByType(ToolType::forceremove);
    const auto rows = tasks.getValidConfig();
    EXPECT_THAT((std::vector{rows[0].kind, rows[1].kind, rows[2].kind}),
                ElementsAre(TaskKind::unlockLevel, TaskKind::useForceRemove, TaskKind::totalStar));
    EXPECT_EQ(services().getNewBieEventNum(), 2);

    // Each claim pays one rung and moves on to the next. After the last one the task is gone, so
    // getTask finds nothing, and the wallet holds the sum of all eight.
    int claims = 0;
    while (tasks.claim(TaskKind::unlockLevel, me().toolModel)) ++claims;
    EXPECT_EQ(claims, 8);
    EXPECT_FALSE(tasks.getTask(TaskKind::unlockLevel));
    EXPECT_EQ(me().wallet.getCoin(), 1500);
    EXPECT_EQ(me().wallet.getDiamond(), 8);
    EXPECT_THAT(calls, Contains(R"(callStatistics dealCustomEvent {"itemName":60302,"value":8,"level":-1})"));
}

TEST_F(ProfileTest, AServerEventPaysOnceAndOnlyWhileItIsListed) {
    services().social.isInviteEnabled = false;
    const std::string diamonds = record(R"("event": 1, "type": 1, "buy": 100, "reward": 20)");
    // Four records are announced and two come out open. One of those counts as complete before
    // anything has been bought.
    announceEvents(diamonds + ',' + record(R"("event": "2", "type": 2, "buy": 1, "reward": 3)") + ',' +
                   record(R"("event": 3, "type": 4, "buy": 0, "reward": 3)") + ',' +
                   record(R"("event": 4, "type": 1)"));
    ServerEvents& events = me().serverEvents;
    // This copy still names the second event after it has left the list.
    const auto open = events.getValidEventInfo();
    ASSERT_EQ(open.size(), 2U);
    EXPECT_EQ(events.getCompleteEventCount(), 1);

    events.dealEvent(ServerEventType::buyDiamonds, 100);
    EXPECT_TRUE(events.completeEvent(open[0]));
    // The new list holds just the first event. Buying another 100 does not reopen it, because it
    // has paid, and the second cannot pay once it is unlisted, so the diamonds stay at 20.
    announceEvents(diamonds);
    events.dealEvent(ServerEventType::buyDiamonds, 100);
    EXPECT_FALSE(events.completeEvent(open[0]));
    EXPECT_FALSE(events.completeEvent(open[1]));
    EXPECT_EQ(me().wallet.getDiamond(), 20);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy1), 0);
    EXPECT_FALSE(services().isTotalEventShow());
}

TEST_F(ProfileTest, InboxActionsAreReplayedUntilTheyAreConfirmed) {
    const auto ann = addFriend("ann");
    ann->setEnableUnlock(true);
    for (const auto* id : {"ann", "ann", "bob"}) {
        me().mail.addMail(id, MessageType::giveLife);
        me().mail.addMail(id, MessageType::sendUnlock);
    }
    me().mail.addMail("cy", MessageType::acceptFriend);
    me().mail.deleteMail("bob", MessageType::giveLife);

    // Messages added twice for ann come out once. The life from bob was deleted, and his unlock is
    // held back because he is no friend yet. Replaying ann's unlock also clears the flag on her
    // card.
    const MailReplay replay = me().mail.redomail();
    EXPECT_THAT(replay.receiveLife, ElementsAre("ann"));
    EXPECT_THAT(replay.refuseFriend, ElementsAre("cy"));
    EXPECT_THAT(replay.acceptUnlock, ElementsAre("ann"));
    EXPECT_FALSE(ann->isEnableUnlock());
    addFriend("bob");
    // Nothing has confirmed ann's unlock, so the second replay brings it again, now along with
    // bob's.
    EXPECT_THAT(me().mail.redomail().acceptUnlock, ElementsAre("ann", "bob"));
}

TEST_F(ProfileTest, TheOwnCardKeepsItsFirstScore) {
    me().progress.setCurLevel(9);
    me().setScoreByLevel(4, 1234);
    EXPECT_EQ(me().identity.getFacebookInfo().getScoreInfo().toJson().dump(), R"({"curLevel":9,"4":1234})");
    // A score of -1 stores no entry for level 16 but still lifts curLevel.
    me().setScoreByLevel(16, -1);
    EXPECT_EQ(me().identity.getFacebookInfo().getScoreInfo().toJson().dump(), R"({"curLevel":16,"4":1234})");
}

TEST_F(ProfileTest, AFriendsCardIsNotTrusted) {
    PlayerInfo& card = *addFriend("ann", INT_MAX);
    const int twoStars = services().levels.findRecord(3)->starScore[1];
    // Level 1 earns three stars, the text for level 2 none, and the quoted number for level 3 two,
    // because it meets the second threshold. Level 700 adds nothing, which makes 5.
    card.setScoreInfo(ScoreTable::fromJson(core::JsonReader::parse(
        fmt::format(R"({{"1": 99999999, "2": "lots", "3": "{}", "700": 99999999}})", twoStars))));
    // kUncounted is a marker and must not show up as a number of stars; resetGameStar then counts
    // them from the scores.
    card.setGameStar(PlayerInfo::kUncounted);
    EXPECT_EQ(card.getGameStar(), 0);
    card.resetGameStar(services().levels);
    EXPECT_EQ(card.getGameStar(), 5);

    // A number is accepted bare or with the prefix. 0 and 11 lie just outside the range and fall
    // back to avatar 1, as does the text that looks like a path.
    for (const auto& [icon, avatar] :
         {std::pair{"3", 3}, {"AVATOR_10", 10}, {"0", 1}, {"11", 1}, {"../match.data", 1}}) {
        card.setGamePicPath(icon);
        EXPECT_EQ(card.getPicPath(), fmt::format("AVATOR_{}", avatar));
    }
}

TEST_F(ProfileTest, ACardShowsItsFacebookIdentityOnlyWhileTheDeviceIsLoggedIn) {
    PlayerInfo& card = *addFriend("ann");
    card.setFacebookId("42");
    EXPECT_EQ(card.getId(), "ann");
    // The Facebook id is already stored, but getId goes by this flag at the time of the call.
    services().social.hasFacebookLogin = true;
    EXPECT_EQ(card.getId(), "42");
}

}  // namespace
}  // namespace player
