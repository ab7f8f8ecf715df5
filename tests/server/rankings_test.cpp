/*
 * Moves a settable clock through event windows, posts scores and compares the server's places and
 * team totals with expected answers. Each test calls enter() first, because it sets the clock to a
 * window's start and fetches the period that later posts carry. After that the test moves the
 * clock itself to pass the window's end.
 */
#include "server/server_fixture.h"

namespace server {
namespace {

using testing::ElementsAre;

struct Rankings : ServerFixture {
    /// Moves into the next window of the kind.
    void enter(ActivityKind kind) {
        const auto& activities = service->settings().calendar.activities;
        // The result is used unchecked, so the calendar must hold an activity of this kind.
        window = std::ranges::find(activities, kind, &Activity::kind)->schedule.nextAfter(clock.now());
        clock.setNow(window.start);
        const std::string types = core::Json::list({static_cast<int>(kind)}).dump();
        period = ask("activityleveltime.php", {{"types", types}}).at(0)["level"].int64().value();
    }
    core::JsonReader ranking(const std::string& userid, const std::string& friends = "[]") const {
        return ask("festivalrank.php", {{"userid", userid}, {"level", std::to_string(period)}, {"fuids", friends}});
    }
    std::optional<int> lastRank(const std::string& userid) const {
        return ask("festivallastrank.php", {{"userid", userid}, {"level", "20200000"}})["me"]["rank"].integer();
    }

    Window window;
    PeriodId period = 0;
};

TEST_F(Rankings, TheHighestTotalCountsAndEqualScoresShareARank) {
    enter(ActivityKind::copy);
    addPlayers({"ann", "bob", "cy", "dot"});
    tell(posts.eventScore("bob", period, 700));
    tell(posts.eventScore("cy", period, 700));
    tell(posts.eventScore("ann", period, 300));
    EXPECT_EQ(ask(posts.eventScore("ann", period, 100)).dump(), R"({"errorcode":0,"rank":3,"score":300})");

    const auto answer = ranking("dot", R"(["ann", "dot"])");
    EXPECT_EQ(answer["me"].dump(), R"({"rank":-1,"score":0})");
    EXPECT_EQ(answer["friends"].dump(), R"([{"score":300,"userid":"ann"}])");
    EXPECT_THAT(column(answer["rank"], "name"), ElementsAre("bob", "cy", "ann"));
    // Two players share rank 1, so rank 2 is skipped and ann has 3.
    EXPECT_THAT(column(answer["rank"], "rank"), ElementsAre("1", "1", "3"));
}

TEST_F(Rankings, RanksAreExactUpToAThousand) {
    enter(ActivityKind::copy);
    // Player "1" has 4999 points and "1000" has 4000. Player "1005" would be 1005th, but places
    // past the thousandth are told as 1001.
    for (int rank = 1; rank <= 1005; ++rank) tell(posts.eventScore(std::to_string(rank), period, 5000 - rank));
    EXPECT_EQ(ranking("1000")["me"]["rank"].integer(), 1000);
    EXPECT_EQ(ranking("1005")["me"]["rank"].integer(), 1001);
    EXPECT_EQ(ranking("1")["rank"].size(), 50U);
}

TEST_F(Rankings, TheLastRankIsOfTheLatestFinishedWindowAloneAndNoLongerMoves) {
    enter(ActivityKind::copy);
    tell(posts.eventScore("ann", period, 300));
    EXPECT_EQ(lastRank("ann"), std::nullopt);

    clock.setNow(window.end + core::kMinute);
    // A minute after the end a score still counts, so bob's 400 puts ann second. An hour after it
    // cy's 900 is refused.
    tell(posts.eventScore("bob", period, 400));
    clock.setNow(window.end + core::kHour);
    EXPECT_NE(ask(posts.eventScore("cy", period, 900))["errorcode"].integer(), 0);
    EXPECT_EQ(lastRank("ann"), 2);
    EXPECT_EQ(lastRank("cy"), std::nullopt);

    enter(ActivityKind::copy);
    // ann has no score in this second window, so her earlier place is gone.
    clock.setNow(window.end);
    EXPECT_EQ(lastRank("ann"), std::nullopt);
}

TEST_F(Rankings, ATeamHasEachMembersTotalOnce) {
    enter(ActivityKind::contest);
    tell(posts.contestScore("ann", period, 100, 1));
    tell(posts.contestScore("bob", period, 40, 2));
    tell(posts.contestScore("cy", period, 5, 1));
    tell(posts.contestScore("ann", period, 100, 1));
    tell(posts.contestScore("ann", period, 60, 1));
    const std::string totals = R"({"1":155,"2":40,"errorcode":0})";
    // ann counts with her highest score and for her first team: 150 + 5 from cy is 155.
    EXPECT_EQ(ask(posts.contestScore("ann", period, 150, 2)).dump(), totals) << "nobody changes sides";

    clock.setNow(window.end + core::kHour);
    // Too late to change the totals. They are asked for before enter() replaces the period.
    tell(posts.contestScore("bob", period, 9000, 2));
    EXPECT_EQ(ask("jolvyactivityrank.php", {{"level", std::to_string(period)}}).dump(), totals);
    enter(ActivityKind::contest);
    EXPECT_EQ(ask(posts.contestScore("ann", period, 0, 1)).dump(), R"({"1":0,"2":0,"errorcode":0})");
}

}  // namespace
}  // namespace server
