/*
 * Checks what the game tells the outside: notifications scheduled on going to the background,
 * statistics and event calls, and no calls at all on an iPhone. The fixture gathers outgoing calls
 * as text in calls, and tests clear that list just before the action they measure, because other
 * steps add entries of their own. Notification tests go through scheduled, which sends the game to
 * the background and returns what it asked for.
 */
#include "board/level_result.h"
#include "player/fixture.h"

namespace player {
namespace {

class ReportsTest : public PlayerTest {
protected:
    /// The notifications that going to the background schedules, each as its id, delay and repeat.
    std::vector<std::string> scheduled() {
        // The list and its handler are new on each call, so a result holds the alarms of that one
        // trip to the background.
        std::vector<std::string> alarms;
        using Text = const std::string&;
        below().bridge.define(platform::bridge_class::NotificationHelper, "addAlarmRepeat",
                              [&](Text, Text, Text, std::int64_t id, std::int64_t delay, std::int64_t repeat) {
                                  // The three texts are ignored. An entry of 1 1700 0 is id 1 in
                                  // 1700 seconds, without a repeat.
                                  alarms.push_back(fmt::format("{} {} {}", id, delay, repeat));
                              });
        services().onEnterBackground();
        return alarms;
    }
};

TEST_F(ReportsTest, FullEnergyIsAnnouncedOnlyWhenSomeIsMissing) {
    EXPECT_THAT(scheduled(), IsEmpty());
    // A play takes 5 energy, five periods of 360 seconds, of which 100 have passed: 1800 - 100 is
    // 1700.
    me().energy.costEnergy();
    wait(100);
    EXPECT_THAT(scheduled(), ElementsAre("1 1700 0"));
}

TEST_F(ReportsTest, TheNextWeekendSaleIsAnnouncedIfItIsWithinAWeek) {
    struct Case {
        int startDay;
        int endDay;
        std::vector<std::string> alarms;
    };
    // A start in two days gives 172800 seconds. A sale that began two days ago is announced for
    // its next start, five days on. One that began ten days ago gives nothing even if its end is
    // still to come, as a week after its start is past too. Eight days ahead is too far.
    for (const Case& test : {Case{2, 4, {"2 172800 604800"}}, Case{-2, 1, {"2 432000 604800"}}, Case{-10, -8, {}},
                             Case{-10, 1, {}}, Case{8, 9, {}}}) {
        restart();
        announceTime(fmt::format(R"("discount": {{"starttime": {}, "endtime": {}}})",
                                 clock.now() + test.startDay * kDay, clock.now() + test.endDay * kDay));
        EXPECT_EQ(scheduled(), test.alarms) << test.startDay;
    }
}

TEST_F(ReportsTest, TheContestIsAnnouncedOnceAWeekAndThatIsSavedAtOnce) {
    announceActivities(record(R"("level": 20400001)", 0, core::kWeek + 4 * kHour));
    me().progress.setCurLevel(16);
    EXPECT_THAT(scheduled(), IsEmpty());
    me().progress.setCurLevel(17);
    EXPECT_THAT(scheduled(), ElementsAre("3 14400 0"));
    // No step comes in between, so going to the background must itself have written the time.
    EXPECT_EQ(saved()["vsInfo"]["_noteTime"].int64(), clock.now());
    wait(kDay);
    EXPECT_THAT(scheduled(), IsEmpty());
    // A week and a second have passed since the note, so the weekly pause is over. What stops it
    // now is that the contest has four hours less a second left.
    wait(6 * kDay + 1);  // Too close to its end.
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(ReportsTest, ServerNotesAreScheduledAndCancelledByTheNextRun) {
    // Just 51 passes: 52 differs from it in its level, 53 has a time already past, and the last
    // has no acid. Numbers may also come as text.
    http.reply("activitycopywriter.php",
               '[' + record(R"("acid": "51", "level": "1")", 60) + ',' + record(R"("acid": 52, "level": 2)", 60) + ',' +
                   record(R"("acid": 53, "level": 1)", -60) + ',' + record(R"("level": 1)", 60) + ']');
    announceTime();
    EXPECT_THAT(scheduled(), ElementsAre("51 60 0"));
    // The notes have been fetched already, so asking again sends no second request.
    services().notificationManager.askNotification();
    EXPECT_EQ(http.requestsTo("activitycopywriter.php").size(), 1U);

    calls.clear();
    restart();
    // Besides the three fixed ids, the next start cancels 51, which it has to know from the run
    // before.
    EXPECT_THAT(calls, testing::IsSupersetOf({"cancelAlarm 1", "cancelAlarm 2", "cancelAlarm 3", "cancelAlarm 51"}));
}

TEST_F(ReportsTest, ALevelsSummarySaysHowItEndedAndByHowMuchItWasMissed) {
    using core::Obs;
    services().statistics.setLevelInPlay(12);
    wait(90);
    board::LevelResult result{.level = 12, .score = 300, .starScore = {100, 200, 300}, .usedMoves = 9, .seconds = 40};
    result.targets = {{Obs::cat, 20, 4}, {Obs::dog, 20, 5}, {Obs::ice, 20, 3}, {Obs::rat, 20, 19}, {Obs::pig, 20, -2}};
    result.itemUsed = true;
    calls.clear();
    services().upLoadLevelInfo(result);
    // Compared as whole text, so the order of the keys counts as much as the values.
    EXPECT_THAT(calls, ElementsAre("failLevel level_12",
                                   R"(callStatistics levelEndNew {"isVictory":0,"playTime":40,)"
                                   R"("targetsPercent":{"1":2,"2":1,"27":3,"14":4,"6":0},"extra":{"101":9,"108":9},)"
                                   R"("isItemUsed":1,"isNormal":1,"level":12})"));

    result.victory = result.firstPass = true;
    result.itemUsed = false;
    calls.clear();
    services().upLoadLevelInfo(result);
    // The total time goes out for the win and not for the defeat above. It is the 90 seconds
    // waited since the level was put in play, not the 40 in the result.
    EXPECT_THAT(calls,
                ElementsAre("finishLevel level_12", R"(callStatistics sendTotalTime {"total_time":90,"level":12})",
                            HasSubstr(R"("extra":{"101":9,"102":3,"105":9})")));
}

TEST_F(ReportsTest, AmountsAreReportedWholeAndInTheirBuckets) {
    calls.clear();
    // As a double, 19.99 times 100 lies just below 1999, so cutting off the decimals would report
    // 1998; the price has to be rounded.
    services().statistics.sendPay(R"({"product_id": "diamond_2", "price": 19.99, "orderid": "o"})");
    // The change is negative but goes out as 500, and getEventId makes 220400 of 22 and 4.
    services().statistics.sendCurrencyChange(ToolType::coin, -500, getEventId(22, 4));
    // 79 and 100 are the upper ends of their buckets and still belong to them.
    for (const int fish : {79, 100, 151}) services().eventTracker.logDungeonResult(fish);
    for (const int hats : {149, 300}) services().eventTracker.logChrismasResult(hats);
    EXPECT_THAT(
        calls,
        ElementsAre(HasSubstr(R"("price":1999,)"),
                    R"(callStatistics sendCurrencyUse {"itemId":2,"number":500,"type":220400,"level":-1})",
                    "onEvent dun_result fish:50-79", "onEvent dun_result fish:80-100", "onEvent dun_result fish:150+",
                    "onEvent chris_result hatNum:100-150", "onEvent chris_result hatNum:>300"));
}

TEST_F(ReportsTest, NothingCallsThePhoneSideOffAndroid) {
    // The platform changes while the game is stopped, and calls is cleared before it starts, so
    // the start is covered as well as the actions below.
    stop();
    device.targetPlatform = platform::TargetPlatform::iPhone;
    calls.clear();
    restart();
    me().energy.costEnergy();
    services().eventTracker.logStartLevel(1);
    services().adsManager.showBanner();
    services().iapManager.buyDiamonds(1);
    services().onEnterBackground();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(services().clientManager.getChannel(), "appstore");
}

}  // namespace
}  // namespace player
