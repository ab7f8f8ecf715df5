/*
 * Drives the timed events (fish, Christmas bells, cakes, copy chains, the team contest and the egg
 * shop) through announcements, replies and a clock that the tests move by hand. A test opens a
 * period, which records its window and announces it to the server manager, then acts on one
 * event's object and checks wallet, requests, presenter calls or saved fields. Replies have to be
 * registered before the call that asks for them, and step() has to run before the effect of an
 * answer is checked. comeBack() restarts under the stored announcement, which shows what survives
 * in the save and what may not be paid twice.
 */
#include "core/text.h"
#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/fixture.h"

namespace player {
namespace {

class EventsTest : public PlayerTest {
protected:
    EventsTest() { me().progress.setCurLevel(40); }

    /// Announces a period that began a second ago.
    void open(ActivityType kind, int number = 1, std::string_view openLevel = "[1]",
              core::Seconds length = core::kWeek) {
        // The period's id is built from digits: kind 6 with number 1 gives 20600001, the id that
        // the verify strings below contain. `number` has to stay a single digit, or the id grows
        // longer and no longer compares as the next period of its kind.
        _period = record(fmt::format(R"("level": 20{}0000{}, "openLevel": {})", core::toInt(kind), number, openLevel),
                         -1, length);
        announceActivities(_period);
    }
    /// Starts the game again, under the same announcement.
    void comeBack() {
        // The order matters: the restarted game knows of no period until the announcement is
        // repeated, and step() then lets what follows from it happen before the test looks.
        restart();
        announceActivities(_period);
        step();
    }

    // Looked up anew at each call, so a test can go on using these after comeBack() without
    // holding a reference across the restart.
    AdventureInfo& fish() const { return me().getAdvInfo(); }
    ChristmasInfo& christmas() const { return me().getChristmasInfo(); }
    CakeInfo& cake() const { return me().getCakeInfo(); }
    CopyInfo& copy() const { return me().getCopyInfo(); }
    VsInfo& contest() const { return me().getVSInfo(); }
    EasterInfo& easter() const { return me().getEasterInfo(); }

    // Wins a whole chain from its first step, so the total is kSteps times the score: three steps
    // of 10 upload 30. The closing step() lets the answer to the upload arrive.
    void winChain(int scorePerStep) {
        for (int stage = 0; stage < CopyInfo::kSteps; ++stage) copy().winStep(scorePerStep);
        step();
    }

private:
    // Kept as text with absolute times, so that comeBack() repeats the very same window. Built
    // anew, it would start at the moved clock and look like another period. It holds just the last
    // period opened, whatever its kind.
    std::string _period;
};

TEST_F(EventsTest, FishPlaysAreEarnedEachDayUntilTheSeventh) {
    open(ActivityType::dungeon, 1, "[3]", 10 * kDay);
    EXPECT_EQ(fish().getGroupLevel(), 14);
    EXPECT_EQ(fish().startPlay(), PlayStart::needDiamonds);
    // Eight grants on one day come to three plays, not eight: one is started below and two are
    // left.
    for (int level = 0; level < 4; ++level) {
        fish().addOneDayTime();
        fish().addSharePlayTime();
    }
    EXPECT_EQ(fish().startPlay(), PlayStart::started);
    EXPECT_EQ(fish().getPlayTime(), 2);

    // Six days on is day 7, and the unused plays of the first day are gone. A shared play earned
    // then outlasts two more days, because the day count stops at 7 although the window runs for
    // ten.
    wait(6 * kDay);
    EXPECT_EQ(fish().getPlayTime(), 0);
    fish().addSharePlayTime();
    wait(2 * kDay);
    EXPECT_EQ(fish().getPlayTime(), 1);
    EXPECT_EQ(fish().getCurDay(), 7);
    EXPECT_THAT(presenter.events, Contains("recreateButton").Times(1));
}

TEST_F(EventsTest, FishRewardsArePaidInOrderOnceAndANewPeriodStartsClean) {
    open(ActivityType::dungeon);
    fish().addCollect(90);
    fish().addCollect(70);
    EXPECT_TRUE(fish().claimToday());
    EXPECT_FALSE(fish().claimToday());
    // 90 + 70 + 2340 makes 2500. The verify string signs the period's id and this running total,
    // not the last amount added.
    fish().addCollect(2340);
    EXPECT_EQ(sent("festivalscore.php", "verify"),
              services().gameServer.genVerifyString(me().identity.getId(), "20600001#2500"));
    EXPECT_TRUE(fish().claimTotal());

    comeBack();
    // A braced list evaluates its elements from left to right, so these are three claims in a row.
    // With the one before the restart, three totals are paid and the fourth claim is refused.
    EXPECT_THAT((std::vector{fish().claimTotal(), fish().claimTotal(), fish().claimTotal()}),
                ElementsAre(true, true, false));
    EXPECT_EQ(me().wallet.getCoin(), 500 + 1000 + 1500 + 3000);
    EXPECT_EQ(me().identity.getFacebookInfo().getFishNum(), 2500);

    // Runs the first window out before number 2 opens. The new period resets both the reward state
    // and the score shown on the player's card.
    wait(core::kWeek);
    open(ActivityType::dungeon, 2);
    EXPECT_EQ(fish().getTotalState(), 1);
    EXPECT_EQ(me().identity.getFacebookInfo().getFishNum(), 0);
}

TEST_F(EventsTest, NothingIsSpentOnALevelThatDoesNotExist) {
    me().wallet.addDiamond(100);
    int period = 0;
    for (const auto* openLevel : {"null", "[]", "[0]", "[2999]", R"(["x"])"}) {
        // A new number on each pass makes each bad level list arrive as a fresh period, not as a
        // repeat of the last one.
        open(ActivityType::dungeon, ++period, openLevel);
        EXPECT_EQ(fish().startPlay(), PlayStart::noLevel) << openLevel;
        EXPECT_FALSE(fish().buyDiamond());
        open(ActivityType::chrismas, period, openLevel);
        EXPECT_EQ(christmas().startPlay(), PlayStart::noLevel);
        open(ActivityType::levelcopy, period, openLevel);
        EXPECT_EQ(copy().getConvertLevel(), std::nullopt);
    }
    EXPECT_EQ(me().wallet.getDiamond(), 100);
    EXPECT_EQ(christmas().getPlayTime(), 2);
}

TEST_F(EventsTest, ChristmasGivesTwoPlaysADayAndBellsInOrder) {
    open(ActivityType::chrismas, 1, "[2003]");
    // Two plays are free and the third costs 20 diamonds. The 19 left do not pay for a fourth,
    // hence needDiamonds and a single purchase in the log.
    me().wallet.addDiamond(39);
    for (int play = 0; play < 3; ++play) EXPECT_EQ(christmas().startPlay(), PlayStart::started);
    EXPECT_EQ(christmas().startPlay(), PlayStart::needDiamonds);
    EXPECT_THAT(calls, Contains("buy chris_chance 1 20").Times(1));
    // Two days later there are two plays again, not four: unused days do not add up.
    wait(2 * kDay);
    EXPECT_EQ(christmas().getPlayTime(), 2);

    christmas().addTotalNum(500);
    christmas().guideFinish();
    // 500 bells are enough for the second bonus, as the claim after the restart shows, but it is
    // refused until the first is taken.
    EXPECT_FALSE(christmas().claimBonus(2));
    EXPECT_TRUE(christmas().claimBonus(1));
    comeBack();
    EXPECT_THAT((std::vector{christmas().claimBonus(1), christmas().claimBonus(2), christmas().claimBonus(3)}),
                ElementsAre(false, true, false));
    EXPECT_EQ(me().wallet.getCoin(), 750 + 1500);

    // The bells' progress belongs to the period and starts again, while the finished guide belongs
    // to the player and stays.
    open(ActivityType::chrismas, 2, "[2003]");
    EXPECT_EQ(christmas().getBellType(1), MilestoneState::locked);
    EXPECT_TRUE(christmas().isGuided());
}

TEST_F(EventsTest, TheFriendsBoardIsSortedAndAStaleOwnScoreIsSentAgain) {
    open(ActivityType::chrismas);
    addFriend("ann", 5);
    addFriend("bob", 9);
    addFriend("cy")->setHatNum(7);
    christmas().addTotalNum(60);
    // addTotalNum() may already have uploaded the 60. Clearing the log leaves the count below to
    // what the four replies cause.
    http.clearRequests();
    for (
        const auto* reply :
        {"{}", R"({"me": {}})", R"({"me": {"score": 60}})",
         R"({"me": {"score": 0}, "friends": [{"userid": "ann", "score": "80"}, {}, {"userid": "bob", "score": 80}]})"}) {
        http.reply("festivalrank.php", reply);
        christmas().getChrismasScoreBoard();
        step();
    }
    std::vector<std::string> order;
    for (const auto& card : christmas().getBoardInfo()) order.push_back(card.getGameId());
    // bob and ann tie at 80, one sent as a number and one as text, and bob with the higher level
    // (9 against 5) comes first. The player's own 60 follows, then cy, whom the reply leaves out
    // and who keeps 7.
    EXPECT_THAT(order, ElementsAre("bob", "ann", me().identity.getId(), "cy"));
    // One upload for four replies: the last puts the player at 0, behind the 60 held here. The
    // replies without a score of the player's, or with an equal one, cause none.
    EXPECT_EQ(http.requestsTo("festivalscore.php").size(), 1U);
    EXPECT_THAT(presenter.events, Contains("refreshChristmasBoard").Times(4));
}

TEST_F(EventsTest, TheFriendsBoardTakesNoMoreRowsThanThePlayersItAskedAbout) {
    open(ActivityType::dungeon);
    addFriend("ann");
    // Asked about ann and the player, the server has two rows at most: a third is not one of its answers.
    http.reply("festivalrank.php", R"({"friends": [{"userid": "zed", "score": 1}, {"userid": "yan", "score": 2}, )"
                                   R"({"userid": "ann", "score": 500}]})");
    fish().getScoreBoard();
    step();
    EXPECT_EQ(services().social.friends.front()->getFishNum(), 0);

    // ann now stands in the second row, within the limit of two, so her score counts although a
    // stranger's row comes before it.
    http.reply("festivalrank.php", R"({"friends": [{"userid": "zed", "score": 1}, {"userid": "ann", "score": 500}]})");
    fish().getScoreBoard();
    step();
    EXPECT_EQ(services().social.friends.front()->getFishNum(), 500);
}

TEST_F(EventsTest, ScoreUploadsSendTheirFieldsInTheOrderOfEachEndpoint) {
    const auto fieldsOf = [this](std::string_view endpoint) {
        const std::string body = http.requestsTo(endpoint).back().post;
        std::vector<std::string> names;
        for (const auto pair : core::split(body, '&')) {
            // A pair without '=' makes find() return npos, and substr() then keeps the whole text
            // as the name.
            names.emplace_back(pair.substr(0, pair.find('=')));
        }
        return names;
    };
    open(ActivityType::dungeon);
    fish().addCollect(10);
    EXPECT_THAT(fieldsOf("festivalscore.php"), ElementsAre("game", "userid", "score", "level", "verify", "countid"));
    open(ActivityType::levelcopy);
    winChain(10);
    EXPECT_THAT(fieldsOf("festivalscore.php"), ElementsAre("game", "userid", "level", "verify", "countid", "score"));
    EXPECT_EQ(sent("festivalscore.php", "verify"),
              services().gameServer.genVerifyString(me().identity.getId(), "20200001#30"));
    open(ActivityType::vs);
    contest().setTeamType(Team::dog);
    contest().addTempData(5);
    EXPECT_THAT(fieldsOf("jolvyactivityscore.php"), ElementsAre("game", "userid", "score", "type", "level", "verify"));
    EXPECT_EQ(sent("jolvyactivityscore.php", "verify"),
              services().gameServer.genVerifyString(me().identity.getId(), "20400001#5"));
}

TEST_F(EventsTest, ACakeNeedsItsWholeRecipeAndAChangeGivesAnotherOne) {
    load(R"({"cakeInfo": {"_level": 20500002, "_cakeType": 1, "_material": [4, 5, 5, 3, 10]}, "diamond": 105})");
    // The saved record belongs to 20500002, so number 1 is behind it and the materials stay.
    // Number 3 further down is ahead and clears them.
    open(ActivityType::cake, 1);  // An older period changes nothing.
    EXPECT_FALSE(cake().makeCurrentCake());
    cake().addCollectionByType(core::Obs::carrot, 23);
    cake().addCollectionByType(core::Obs::cat, 99);
    EXPECT_TRUE(cake().needGuideExchange());
    // 23 carrots cover two exchanges but not a third. The two complete the recipe, and one cake
    // uses it up but for a single unit, so a second cake is refused.
    EXPECT_THAT((std::vector{cake().exchangeCollection(1), cake().exchangeCollection(1), cake().exchangeCollection(1)}),
                ElementsAre(true, true, false));
    EXPECT_TRUE(cake().makeCurrentCake());
    EXPECT_FALSE(cake().makeCurrentCake());
    step();
    EXPECT_EQ(saved()["cakeInfo"]["_material"].dump(), "[1,0,0,0,0]");
    EXPECT_EQ(saved()["coin"].integer(), 500);

    // Runs until the diamonds no longer cover a change, which takes the 105 down to 5. `before` is
    // read again after each change, so each type is compared with the one just replaced.
    for (CakeType before = cake().getCakeType(); cake().changeCake(); before = cake().getCakeType()) {
        EXPECT_NE(cake().getCakeType(), before);
    }
    EXPECT_EQ(me().wallet.getDiamond(), 5);
    open(ActivityType::cake, 3);
    EXPECT_EQ(cake().getMaterialNumByType(1) + cake().getCollectionByType(1), 0);
}

TEST_F(EventsTest, ACopyChainRestartsOnceItIsConfirmedPaidAndCooledDown) {
    open(ActivityType::levelcopy, 1, "[11, 12, 13, 21, 22, 23]");
    copy().winStep(1);
    EXPECT_EQ(copy().getConvertLevel(), 12);
    // 302400 seconds is half of the week. From there the second three levels apply, so the chain's
    // second step moves from 12 to 22.
    wait(302400);
    EXPECT_EQ(copy().getConvertLevel(), 22);
    // A challenge still marked as running at the restart costs the chain its progress: it is back
    // at step 1.
    copy().setChallenge(true);
    comeBack();
    EXPECT_EQ(copy().getCurLevel(), 1);

    winChain(1000);
    EXPECT_THAT(presenter.events, Contains("show_network_tip"));
    // Registered after the chain was won, so the first upload went unanswered and showed the
    // network tip. This answer is the one that brings the rank and confirms the 3000.
    http.reply("festivalscore.php", R"({"errorcode": 0, "rank": 4, "score": 3000})");
    EXPECT_TRUE(copy().claimCompleteLevel());
    EXPECT_FALSE(copy().claimCompleteLevel());
    step();
    EXPECT_EQ(me().identity.getFacebookInfo().getRank(), 4);

    // The cool-down has to be exceeded, not just reached: at 1800 seconds the chain is still
    // complete, one second later it restarts.
    wait(1800);
    copy().checkRemainTime();
    EXPECT_TRUE(copy().isComplete());
    wait(1);
    copy().checkRemainTime();
    winChain(2000);
    // The 3000 confirmed earlier plus three steps of 2000. The point won before the restart was
    // lost with its chain.
    EXPECT_EQ(sent("festivalscore.php", "score"), "9000");
}

TEST_F(EventsTest, AChainDroppedWithItsWindowDoesNotCostTheNextOneItsGift) {
    open(ActivityType::levelcopy);
    winChain(10);
    copy().claimCompleteLevel();
    step();
    // The first gift was claimed but its score never confirmed. Once the window has passed, that
    // chain is dropped, and its claimed mark must not carry over to the new period's chain.
    wait(2 * core::kWeek);
    open(ActivityType::levelcopy, 2);
    copy().checkRemainTime();
    EXPECT_EQ(copy().getCurLevel(), 1);
    winChain(10);
    EXPECT_TRUE(copy().claimCompleteLevel());
}

TEST_F(EventsTest, TheRankGiftIsPaidOnceEvenWhileTheEndedWindowIsStillListed) {
    http.reply("festivallastrank.php", R"({"me": {"rank": 11}})");
    open(ActivityType::levelcopy);
    copy().askForLastRank();
    // The last ranking is not asked for while the window is open, even on request.
    EXPECT_THAT(http.requestsTo("festivallastrank.php"), IsEmpty());
    wait(core::kWeek);
    for (const bool isDue : {true, false}) {
        comeBack();
        EXPECT_EQ(copy().claimRankBonus(), isDue);
    }
    EXPECT_EQ(me().wallet.getCoin(), 3000);

    // The ranks sit at the edges of the gift rows: 10 and 11 fall into different rows, as do 1000
    // and 1001.
    for (const auto& [rank, row] : {std::pair{1, 2}, {3, 4}, {10, 5}, {11, 6}, {1000, 8}, {1001, 9}}) {
        load(fmt::format(R"({{"copyInfo": {{"_rankState": {}}}}})", rank));
        EXPECT_EQ(copy().getRankId(), row);
    }
}

TEST_F(EventsTest, TheCopyRankingSkipsWhatItLacksAndTakesNoPathAsAPicture) {
    open(ActivityType::levelcopy);
    http.reply("festivalrank.php", R"({"rank": [{"userid": "ann", "icon": "/etc/passwd", "score": 9, "rank": 1},
        {"userid": "bob", "score": -5}, {"userid": "cy", "score": 9223372036854775808}, {"userid": "di", "score": 2.5},
        {"userid": "ed", "score": 4, "rank": 2}]})");
    std::vector<PlayerInfo> rows;
    copy().askForRanking([&](auto answer) { rows = answer.value(); });
    step();
    // bob, cy and di have no rank, and their scores are negative, one above the largest signed
    // 64-bit number, and a fraction. Their rows are dropped without spoiling the rest. ed merely
    // lacks a picture and stays.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].getGameId(), "ed");
    EXPECT_EQ(rows[0].getPicPath(), "AVATOR_1");
    EXPECT_EQ(rows[0].getCopyScore(), 9);
}

TEST_F(EventsTest, ContestPointsCountOnceTheServerHasAcceptedThem) {
    open(ActivityType::vs);
    contest().addTempData(999);  // Without a team.
    contest().setTeamType(Team::cat);
    // The code is text here, not the number 0, and does not count as acceptance. The 700 stay
    // pending, survive the restart and go out with the next 500 as 1200, while the 999 earned
    // without a team appear nowhere.
    http.reply("jolvyactivityscore.php", R"({"errorcode": "0"})");
    contest().addTempData(700);
    step();
    EXPECT_EQ(contest().getCount(), 0);

    comeBack();
    http.reply("jolvyactivityscore.php", R"({"errorcode": 0, "1": "5000", "2": 6000})");
    contest().addTempData(500);
    step();
    EXPECT_EQ(sent("jolvyactivityscore.php", "score"), "1200");
    EXPECT_THAT(presenter.vsScores, ElementsAre(std::nullopt, TeamTotals{5000, 6000}));
    EXPECT_EQ(contest().getTotalClaimNum(), 2);
    // Five claims pay two milestones once each; the repeats and the third add nothing.
    for (const int milestone : {2, 1, 1, 2, 3}) contest().claimMilestone(milestone);
    EXPECT_EQ(me().wallet.getCoin(), 200 + 600);
}

TEST_F(EventsTest, OnlyTheWinnersArePaidAndTheDogsWinATie) {
    int period = 0;
    for (const Team team : {Team::cat, Team::dog}) {
        open(ActivityType::vs, ++period);
        EXPECT_TRUE(contest().isChooseTeamShow());
        contest().setTeamType(team);
        wait(core::kWeek + 1);
        // The first reply lacks the dogs' total and settles nothing, so the claim on the next pass
        // still fails. The second is a 7 to 7 tie and decides the contest.
        for (const auto* reply : {R"({"errorcode": 0, "1": 7})", R"({"errorcode": 0, "1": 7, "2": 7})"}) {
            EXPECT_FALSE(contest().claimTotal());
            http.reply("jolvyactivityrank.php", reply);
            comeBack();
        }
        // True for the losing cats as well, since the result can be claimed once either way; the
        // diamonds tell the winners apart. The cats go first, so the 50 can come only from the
        // dogs' period.
        EXPECT_TRUE(contest().claimTotal());
        comeBack();
        EXPECT_FALSE(contest().claimTotal());
        EXPECT_EQ(me().wallet.getDiamond(), team == Team::dog ? 50 : 0);
    }
}

TEST_F(EventsTest, TheEggShopSellsEachOfferOnceAndDrawsAnewEachSlotAndPeriod) {
    EXPECT_THAT(easter().getRedeemInfo(), IsEmpty());
    open(ActivityType::easterDay, 1, "[]", 2 * core::kWeek);
    EXPECT_THAT((std::vector{easter().isEasterDayShow(30), easter().isEasterDayShow(31)}), ElementsAre(false, true));
    // The period began a second before it was announced, so this is 173 hours in: 21 slots of 8
    // hours and 5 hours of the next, which leaves 3. The shop still has offers, though
    // isEasterDayShow() has ended.
    wait(core::kWeek + 5 * kHour - 1);
    EXPECT_FALSE(easter().isEasterDayShow(31));

    const auto offers = easter().getRedeemInfo();
    ASSERT_EQ(offers.size(), 6U);
    EXPECT_TRUE(offers[3].index <= 11 && offers[4].index >= 12);
    EXPECT_EQ(easter().getRefreshTime(), 3 * kHour);
    easter().addEgg(offers[0].item().price);
    EXPECT_TRUE(easter().redeemItem(1));
    // Plenty of eggs, so that the refusal after the restart is due to the offer being sold and not
    // to its price.
    easter().addEgg(9999);
    comeBack();
    wait(3 * kHour);
    EXPECT_TRUE(easter().getRedeemInfo()[0].isBought);
    EXPECT_FALSE(easter().redeemItem(1));
    // The slot lasts through its final second; new offers come one second after the 3 hours.
    wait(1);
    EXPECT_FALSE(easter().getRedeemInfo()[0].isBought);

    EXPECT_TRUE(easter().redeemItem(1));
    open(ActivityType::easterDay, 2);
    EXPECT_FALSE(easter().getRedeemInfo()[0].isBought);

    // Goods that would pass what the bag holds are not sold, and cost no eggs.
    const Goods goods = easter().getRedeemInfo()[0].item().goods;
    ToolModel& held = me().toolModel;
    // Leaves room for one piece less than the offer holds. Taking one piece back afterwards makes
    // it fit exactly, and the sale goes through.
    held.grant({goods.type, held.room(goods.type) - goods.count + 1});
    const int eggs = easter().getEggNum();
    EXPECT_FALSE(easter().hasRoomFor(1));
    EXPECT_FALSE(easter().redeemItem(1));
    EXPECT_EQ(easter().getEggNum(), eggs);
    EXPECT_EQ(held.room(goods.type), goods.count - 1);
    held.grant({goods.type, -1});
    EXPECT_TRUE(easter().redeemItem(1));
}

TEST_F(EventsTest, TheEggShopsSlotCountsFromThePeriodsStartSoNoClockMovesIt) {
    // A period that the server dates long ago puts the start of the slot, counted from the period's, past the clock's
    // reading. It is no time of the clock: neither bringing the stamps back nor a restart draws the slot's offers
    // again.
    const std::string period =
        record(fmt::format(R"("level": 20{}00001, "openLevel": [])", core::toInt(ActivityType::easterDay)),
               -clock.now() - 2'147'483'648, 2 * core::kWeek);
    // record() adds the clock's reading to its offset, so the two cancel and the period starts at
    // exactly -2147483648. The server clock has to be set before the period arrives, here and
    // again after the restart.
    announceTime();
    announceActivities(period);
    easter().addEgg(easter().getRedeemInfo()[0].item().price);
    ASSERT_TRUE(easter().redeemItem(1));
    // Nothing moves the clock from here on, so the time left has to be the same to the second
    // after the restart.
    const core::Seconds left = easter().getRefreshTime();
    ASSERT_GT(left, 0);
    me().bringBackStamps();
    EXPECT_TRUE(easter().getRedeemInfo()[0].isBought);
    restart();
    announceTime();
    announceActivities(period);
    step();
    EXPECT_TRUE(easter().getRedeemInfo()[0].isBought);
    EXPECT_EQ(easter().getRefreshTime(), left);
}

TEST_F(EventsTest, ARecordThatNeverJoinedAPeriodJoinsTheRunningOneWhateverItsStartSays) {
    const core::Seconds ahead = clock.now() + 10 * 365 * kDay;
    // Neither record names a `_level`, which marks them as never having joined a period. Their
    // start ten years ahead must not make the running period look older than they are.
    load(fmt::format(R"({{"advInfo2": {{"_startTime": {0}, "_totalBonus": 6, "_totalNumber": 4000}},
                          "christmasInfo": {{"_startTime": {0}, "_state": 7, "_totalNum": 900}}}})",
                     ahead));
    open(ActivityType::dungeon);
    EXPECT_EQ(fish().getTotalState(), 1);
    EXPECT_EQ(fish().getTotalNum(), 0);
    open(ActivityType::chrismas, 1, "[2003]");
    EXPECT_TRUE(christmas().isClaimable(1));
}

TEST_F(EventsTest, FieldsOutOfRangeTakeFreshValues) {
    load(R"({"advInfo2": {"_totalBonus": 0, "_oneDayBonus": -3, "_totalNumber": 5}, "christmasInfo": {"_state": 99},
             "cakeInfo": {"_cakeType": 4, "_material": [1]}, "copyInfo": {"_levelCur": 0},
             "vsInfo": {"_teamType": 3, "_claimState": 5}, "easterInfo": {"_eggNum": 3, "_redeemInfo": [[19, false]]}})");
    // Both bonus states fall back to 1, hence the sum of 2. The valid total beside them is kept: a
    // bad field is replaced alone, not with its whole record.
    EXPECT_EQ(fish().getTotalState() + fish().getTodayState(), 2);
    EXPECT_EQ(fish().getTotalNum(), 5);
    // Holds with no bells saved: the state has gone back to the first bonus.
    EXPECT_TRUE(christmas().isClaimable(1));
    EXPECT_FALSE(cake().isCakeMakable());
    EXPECT_EQ(copy().getCurLevel(), 1);
    EXPECT_FALSE(contest().isTeamSet());
    EXPECT_EQ(contest().getClaimState(), 0);
    // The sold-offer entry with index 19 is dropped along with its list, the 3 eggs stay, and -1
    // is the refresh time of a shop that has drawn nothing yet.
    EXPECT_EQ(easter().getData().dump(), R"({"_eggNum":3,"_refreshTime":-1,"_redeemInfo":[]})");
}

}  // namespace
}  // namespace player
