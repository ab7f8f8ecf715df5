/*
 * Plays a game against the server program and checks what the server's calendar brings: events,
 * packs, sales, contests and offers. Most tests follow one path: move the server's clock, load the
 * calendar, then read the player's state, which still shows the earlier answers until the calendar
 * is loaded again. The last test goes through a listening server instead, and waits for a
 * condition rather than for a fixed number of frames.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/level/level_manager.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "harness/shared_server.h"
#include "player/events/copy_info.h"
#include "player/events/vs_info.h"
#include "player/services.h"
#include "player/store/catalogue.h"

namespace app {
namespace {

using player::ActivityType;
using player::FestivalType;

/// A whole game against the real server with its shipped settings.
struct LiveServer : testing::Test {
    player::Services& player() const { return game.game().player(); }

    /// Asks what the cover asks at every start.
    void loadCalendar() {
        // The four questions go out together, and the frames after them let the answers arrive
        // before the caller reads the calendar.
        player().serverManager.askForTime();
        player().serverManager.askForGiftTime();
        player().serverManager.askForActivityTime();
        player().serverManager.askForEventTime();
        game.step(kFramesOfAnExchange);
    }
    void reachLevel(int level) {
        player().userData.progress.setCurLevel(level);
        player().userData.saveProfile();
        game.step(kFramesOfAnExchange);
    }

    static constexpr int kFramesOfAnExchange = 4;

    // Declared before the game, which holds a pointer to it: members are destroyed in reverse
    // order, so the game goes first.
    harness::SharedServer server;
    harness::Harness game{{.sharedServer = &server}};
};

TEST_F(LiveServer, OnEveryDayTwoEventsAndAPackAreOpenAndEachComesRound) {
    const player::LiveCalendar& calendar = player().calendar;
    std::map<ActivityType, std::int64_t> periods;
    std::set<FestivalType> packs;
    std::set<int> openLevels;
    server.skipTo(ActivityType::cake);
    // The clock moves after each pass, so day 0 is the day that skipTo chose; 732 days follow one
    // another.
    for (int day = 0; day < 2 * 366; ++day, server.clock().advance(core::kDay)) {
        SCOPED_TRACE(day);
        loadCalendar();
        int open = 0;
        for (int kind = 1; kind <= core::toInt(ActivityType::dungeon); ++kind) {
            const auto* activity = calendar.getActivity(ActivityType{kind});
            if (!activity) continue;
            ASSERT_TRUE(calendar.isActivityOpen(activity->kind));
            // The exchange stores today's level and returns the one last seen, or 0 the first
            // time, so a kind's level may stay or rise but not fall: 3, 3, 4 passes and 4, 3 stops
            // the test.
            ASSERT_GE(activity->level, std::exchange(periods[activity->kind], activity->level));
            openLevels.insert(activity->openLevel.begin(), activity->openLevel.end());
            ++open;
        }
        // An assertion, not an expectation, so the run ends at the first bad day, which the trace
        // names.
        ASSERT_EQ(open, 2);
        if (calendar.isActivityOpen(ActivityType::levelcopy)) {
            ASSERT_FALSE(board::isDifficultLevel(player().userData.getCopyInfo().getConvertLevel().value()));
        }

        int onSale = 0;
        for (int kind = 1; kind <= core::toInt(FestivalType::halloween); ++kind) {
            if (!player().userData.purchases.isPackShow(FestivalType{kind})) continue;
            packs.insert(FestivalType{kind});
            ++onSale;
        }
        ASSERT_GE(onSale, 1);
        ASSERT_EQ(calendar.getPackInfo(FestivalType::superPack)->order.size(), 7U);
        ASSERT_TRUE(player::getPackConfig(FestivalType::superPack, calendar.getSuperPackId()));
        ASSERT_EQ(player().userData.serverEvents.getCompleteEventCount(), 1) << "the day's free energy";
    }
    // Kinds that are not open are skipped before they touch the map, so its size counts the kinds
    // that opened at least once.
    EXPECT_EQ(periods.size(), 6U);
    EXPECT_EQ(packs.size(), 9U);
    EXPECT_THAT(openLevels, testing::IsSupersetOf({1, 2, 3, 4, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008}));
}

TEST_F(LiveServer, TheWeekendSaleSparesNewcomersAndBringsItsPoster) {
    server.skipTo(ActivityType::cake);  // A Monday.
    // Monday and five days is Saturday. The day added below makes it Sunday, still the weekend, so
    // the level reached is what brings the sale.
    server.clock().advance(5 * core::kDay);
    loadCalendar();
    EXPECT_FALSE(player().calendar.isInDiscount());

    reachLevel(16);
    server.clock().advance(core::kDay);
    loadCalendar();
    EXPECT_TRUE(player().serverManager.checkDiscountEnable());
}

TEST_F(LiveServer, ACopyChallengeEndsInItsRankGift) {
    server.skipTo(ActivityType::levelcopy);
    loadCalendar();
    player::CopyInfo& challenge = player().userData.getCopyInfo();
    for (int step = 0; step < 3; ++step) challenge.winStep(1000);
    // The wins need these frames to reach the server before its clock passes the end of the
    // challenge.
    game.step(kFramesOfAnExchange);

    server.skipPast(ActivityType::levelcopy);
    loadCalendar();
    EXPECT_EQ(challenge.getLastRank(), 1);
}

TEST_F(LiveServer, AContestCountsPointsAndEndsInItsResult) {
    reachLevel(20);
    server.skipTo(ActivityType::vs);
    loadCalendar();
    player::VsInfo& contest = player().userData.getVSInfo();
    contest.setTeamType(player::Team::cat);
    contest.addTempData(60);
    game.step(kFramesOfAnExchange);
    EXPECT_EQ(contest.getCount(), 60);

    server.skipPast(ActivityType::vs);
    loadCalendar();
    EXPECT_TRUE(contest.isLastRankOpen());
}

TEST(LiveServerOverHttp, OffersArriveWithTheirIconsBeforeAndAfterARelaunch) {
    harness::SharedServer server;
    harness::Harness game({.sharedServer = &server, .server = server.listen()});
    // Looks the services up on each call, because the relaunch below replaces them.
    const auto hasOffers = [&game] { return game.game().player().offerList.getGameEventCount() == 2; };
    EXPECT_TRUE(game.runUntil(hasOffers));
    // Three hours is more than the two that a return allows, so this brings a relaunch. Waiting
    // for the second launch as well keeps the first launch's offers from passing the check.
    game.stayAway(3 * core::kHour);
    EXPECT_TRUE(game.runUntil([&] { return game.launchCount() == 2 && hasOffers(); }));
}

}  // namespace
}  // namespace app
