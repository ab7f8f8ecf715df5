/*
 * Checks what depends on time: the server's clock, the announced activities, packs, events and
 * sale, and the rewards that are limited by day or by cool-down. Tests script the server's answers
 * and move a fake clock, either together with the steady clock or by changing the device's date
 * alone. Announcements pass through the request, the parser and the calendar before the player's
 * data uses them, so a check covers the whole path. Most expectations sit on the exact second of a
 * limit, and a changed comparison or an additional wait shows up as a failure.
 */
#include <fstream>
#include <iterator>

#include "core/codecs.h"
#include "core/server_limits.h"
#include "platform/preferences.h"
#include "player/fixture.h"
#include "player/store/calendar_info.h"
#include "player/store/superpack_info.h"

namespace player {
namespace {

// This is 474,820 whole days of 86,400 seconds, so it falls exactly on a midnight.
constexpr core::Seconds kYear3270 = 41'024'448'000;

class LiveTest : public PlayerTest {
protected:
    const LiveCalendar& live() const { return services().calendar; }
    /// Says whether a request went out. The caller is always called back.
    bool askForTime(core::Seconds taking = 0) {
        http.clearRequests();
        bool isDone = false;
        services().serverManager.askForTime([&] { isDone = true; });
        wait(taking);
        step();
        EXPECT_TRUE(isDone);
        return !http.requestsTo("p.php").empty();
    }
    // The window opens at the current second and lasts a day, so the sale is running as soon as it
    // has been announced.
    std::string discount(std::string_view poster) const {
        return fmt::format(
            R"("discount": {{"starttime": {}, "endtime": {}, "extra": 20, "poster": "http://cdn.invalid/{}"}})",
            clock.now(), clock.now() + kDay, poster);
    }
};

TEST_F(LiveTest, TheClockIsSetOnceAndThenTwiceADayWithTwoTries) {
    const ServerClock& server = services().serverClock;
    // None of these answers holds a usable time. The server's clock must stay unset and go on
    // reading as the device's does.
    for (const auto* unsound : {"", "<html>", "{}", R"({"currenttime": "soon"})"}) {
        http.reply("p.php", unsound);
        EXPECT_TRUE(askForTime());
        EXPECT_FALSE(server.isServerTimeGot());
    }
    EXPECT_EQ(server.now(), clock.now());

    http.reply("p.php", R"({"currenttime": 1000000, "user": {"code": 77}})");
    askForTime(3);
    // Half of the 3-second trip is added to the answer and one second is taken off: 1000000 + 1.5
    // - 1.
    EXPECT_EQ(server.getServerTime(), 1000000.5);
    EXPECT_EQ(me().identity.getShowId(), "77");
    EXPECT_EQ(live().settings().friendSize, 300);

    http.fail("p.php");
    // One second short of twelve hours, the pause after an answer.
    wait(43199);
    EXPECT_FALSE(askForTime());
    wait(1);
    // A braced list is evaluated from left to right, so the four calls run in the order written.
    // Two failed tries are allowed, and after them no request goes out.
    EXPECT_THAT((std::vector{askForTime(), askForTime(), askForTime(), askForTime()}),
                ElementsAre(true, true, false, false));
}

// A refusal is logged when it begins and not for each post, and every endpoint is counted by
// itself.
TEST_F(LiveTest, ARefusedPostIsLoggedOnceUntilItsEndpointTakesOneAgain) {
    GameServer& server = services().gameServer;
    const auto told = [this](std::string_view endpoint) {
        const std::string line = fmt::format("the server refused {}: HTTP status 413", endpoint);
        return std::ranges::count(logLines, line);
    };
    const auto refuse = [this](std::string_view endpoint) {
        http.respond(endpoint,
                     [](const platform::HttpRequest&) { return platform::HttpReply::failure(413, "HTTP status 413"); });
    };
    const auto post = [&](std::string_view endpoint) {
        server.post(endpoint, {{"userid", "ann"}});
        step();
    };
    refuse("savedata.php");
    refuse("savescore.php");
    for (int upload = 0; upload < 3; ++upload) post("savedata.php");
    post("savescore.php");
    http.fail("savedata.php");  // No answer at all is no refusal.
    post("savedata.php");
    EXPECT_EQ(told("savedata.php"), 1);
    EXPECT_EQ(told("savescore.php"), 1);

    // An accepted post ends the refusal, so the next one is news again. The two refused posts
    // after it add one line, which makes two in all.
    http.reply("savedata.php", "OK");
    post("savedata.php");
    refuse("savedata.php");
    post("savedata.php");
    post("savedata.php");
    EXPECT_EQ(told("savedata.php"), 2);
}

// Small corrections backwards are ignored because they could carry the clock over a midnight it
// has already passed.
TEST_F(LiveTest, AnAnswerALittleBehindTheClockLeavesItWhereItIsAndOneFarBehindIsFollowed) {
    ServerClock& server = services().serverClock;
    announceTime();
    waitUntilMidnight();
    wait(1);
    me().daily.acceptDailyReward();
    const core::Seconds claimed = server.now();

    // Had the clock followed this answer, the present would lie before midnight again.
    // bringBackStamps() would then pull the claim back into the day before, and a minute later the
    // reward would be free a second time.
    server.synchronize(claimed - ServerClock::kDriftMargin / 2, clock.millis());
    me().bringBackStamps();
    EXPECT_EQ(server.now(), claimed);
    wait(core::kMinute);
    EXPECT_TRUE(me().daily.isDailyAccepted()) << "the claim was not dated back to the day before";

    server.synchronize(claimed - kHour, clock.millis());
    // An hour is beyond the margin and is followed. The additional second is the one that the
    // clock takes off each answer.
    EXPECT_EQ(server.now(), claimed - kHour - 1);
}

// Separates the server's time, which is unknown after such a jump, from the clock that keeps
// running for the player's data.
TEST_F(LiveTest, ADeviceClockPutBackKeepsTheServersTimeAndAsksAgainUntilTheServerAnswers) {
    const ServerClock& server = services().serverClock;
    announceTime();
    me().energy.costEnergy();
    me().daily.acceptDailyReward();
    const core::Seconds answered = server.now();
    clock.setNow(clock.now() - 365 * kDay);  // The device clock alone.
    EXPECT_EQ(server.getTime(), -1);

    http.fail("p.php");
    // With a known time the tries stop after two. Here the time is unknown, so a third request has
    // to go out as well.
    EXPECT_THAT((std::vector{askForTime(), askForTime(), askForTime()}), ElementsAre(true, true, true));
    EXPECT_EQ(server.getTime(), -1);
    // The energy's stamp is on the device's clock, and counts from now; the claim waits for the server's time.
    wait(361);
    me().energy.refreshData();
    EXPECT_EQ(me().energy.getHeart(), Energy::kFull - 4);

    http.reply("p.php", fmt::format(R"({{"currenttime": {}, "friendsize": 300}})", answered + 60));
    EXPECT_TRUE(askForTime());
    // The answer is 60 seconds on, the trip took no time, and one second is taken off: 60 + 0 - 1
    // = 59.
    EXPECT_EQ(server.now(), answered + 59);
    EXPECT_TRUE(me().daily.isDailyAccepted());
    wait(12 * kHour);
    // With the server's time known again, the usual pause between requests is back too.
    EXPECT_FALSE(askForTime());
}

// A device clock put back, a cloud copy taken, the clock put right again: a reward of the server's day is still granted
// once that day, on the device that claimed it and on another that takes its copy, also when that one starts again.
TEST_F(LiveTest, ADailyRewardIsGrantedOnceADayWhateverTheDeviceClockDoesAroundACloudCopy) {
    // One kind of reward, described by calls that take the device, so that the same scenario can
    // run on either of two devices.
    struct Reward {
        std::string_view name;
        std::function<bool(rig::Rig&)> isOffered;
        std::function<void(rig::Rig&)> claim;
        // Runs once before the claim. It does nothing by default, since of the three rewards the
        // pass alone has to be bought first.
        std::function<void(rig::Rig&)> buy = [](rig::Rig&) {};
    };
    // The return type is spelled out to hand back a reference. A deduced type would return a copy,
    // and claims made on it would be lost.
    const auto pass = [](rig::Rig& device) -> CalendarInfo& { return device.userData().getCalendarInfo(); };
    const Reward rewards[] = {
        {"daily sign-in", [](rig::Rig& device) { return !device.userData().daily.isDailyAccepted(); },
         [](rig::Rig& device) { device.userData().daily.acceptDailyReward(); }},
        {"calendar pass bought that day", [&](rig::Rig& device) { return pass(device).isClaimable(); },
         [&](rig::Rig& device) { pass(device).claim(); }, [&](rig::Rig& device) { pass(device).setBuy(); }},
        {"pack of the day",
         [](rig::Rig& device) { return device.userData().purchases.isPackShow(FestivalType::halloween); },
         [](rig::Rig& device) { device.userData().purchases.acceptLastPack(FestivalType::halloween); }},
    };
    struct PutBack {
        std::string_view name;
        core::Seconds answeredBeforeMidnight;  ///< The server's last answer before the claim at 00:05.
        core::Seconds by;
    };
    // The claim is made at 00:05. Put back by 20 minutes, the device shows 23:45 of the day
    // before, shortly after the answer at 23:40. In the second case the answer came at 12:05, and
    // six hours back is 18:05.
    const PutBack putBacks[] = {{"20 minutes, answered at 23:40", 20 * core::kMinute, 20 * core::kMinute},
                                {"6 hours, answered 12 hours before", 12 * kHour - 5 * core::kMinute, 6 * kHour}};
    enum class Copy { ownDevice, secondDevice, secondDeviceStartedAgain };
    const std::pair<Copy, std::string_view> copies[] = {
        {Copy::ownDevice, "taken by the device that claimed"},
        {Copy::secondDevice, "taken by a second device"},
        {Copy::secondDeviceStartedAgain, "taken by a second device started again after the put-back"}};

    // The server's clock, which runs as the fixture's steady clock does, whatever is done to the devices' clocks.
    const core::Seconds serverStart = clock.now() - clock.millis() / 1000;
    // The time is worked out when the request arrives and not when the reply is set, so later
    // requests get the right time as well.
    const auto answerTime = [&](rig::Rig& device) {
        device.http.respond("p.php", [&](const platform::HttpRequest&) {
            const core::Seconds serverNow = serverStart + clock.millis() / 1000;
            return platform::HttpReply::success(fmt::format(R"({{"currenttime": {}, "friendsize": 300}})", serverNow));
        });
        device.services().serverManager.askForTime();
        device.step();
    };
    // The window reaches from the first second to the far future, so whether the pack is offered
    // depends on the claim alone and not on the announcement.
    const auto announceHalloween = [](rig::Rig& device) {
        device.http.reply("activitygifttime.php",
                          fmt::format(R"([{{"gift": {}, "startTime": 1, "endTime": {}}}])",
                                      core::toInt(FestivalType::halloween) * 100'000 + 1, kYear3270));
        device.services().serverManager.askForGiftTime();
        device.step();
    };
    // The announcement is repeated after each start, so the pack is on the calendar of a device
    // that has just begun.
    const auto start = [&](rig::Rig& device) {
        device.restart();
        announceHalloween(device);
    };

    for (const Reward& reward : rewards) {
        for (const PutBack& putBack : putBacks) {
            for (const auto& [copy, copyName] : copies) {
                SCOPED_TRACE(fmt::format("{}, put back {}, copy {}", reward.name, putBack.name, copyName));
                // The second device is new in every round, while the first is the fixture itself
                // and carries its record on from round to round.
                rig::Rig second;
                rig::Rig& first = *this;
                rig::Rig& taker = copy == Copy::ownDevice ? first : second;
                // Each device has its own clock. Time that really passes has to move both, unlike
                // setNow(), which changes a single device's date.
                const auto letPass = [&](core::Seconds time) {
                    first.clock.advance(static_cast<double>(time));
                    second.clock.advance(static_cast<double>(time));
                };
                second.clock.setNow(first.clock.now());
                start(first);
                start(second);
                // Goes to the moment of the server's last answer. From 00:01, for example, the
                // first case waits 24 hours less 1 and less 20 minutes, and arrives at 23:40.
                letPass(kDay - clock.now() % kDay - putBack.answeredBeforeMidnight);
                answerTime(first);
                answerTime(second);
                letPass(putBack.answeredBeforeMidnight + 5 * core::kMinute);  // 00:05
                const std::int64_t today = clock.now() / kDay;

                int granted = 0;
                reward.buy(first);
                reward.claim(first);
                ++granted;
                // A reward that is offered wrongly is also claimed. The scenario then goes on as a
                // player would, and `granted` shows how many rewards were really paid.
                const auto claimIfOffered = [&](std::string_view when) {
                    SCOPED_TRACE(when);
                    EXPECT_FALSE(reward.isOffered(taker));
                    if (!reward.isOffered(taker)) return;
                    reward.claim(taker);
                    ++granted;
                };
                // Taken after the claim and before any clock is moved, so the copy carries the
                // claim with its true date.
                const std::string plain = first.services().dataManager.plainRecord();

                // Changes the device's date alone. The server's time and the steady clock go on.
                taker.clock.setNow(taker.clock.now() - putBack.by);
                if (copy == Copy::secondDeviceStartedAgain) start(taker);
                // Another device of the same player that has not taken the copy yet may claim the day there: only the
                // device that claimed it knows.
                if (copy == Copy::ownDevice) claimIfOffered("put back");
                // The copy has to replace the whole record. Any other result would mean that the
                // taker still uses its own, and the checks below would say nothing about the copy.
                EXPECT_EQ(taker.services().dataManager.updateData(
                              readCloudAnswer(cloudCopy(plain), taker.services().gameServer.cloudSeal()),
                              FormerAccount::other),
                          CloudMerge::replaced);
                claimIfOffered("the copy taken");
                taker.clock.setNow(taker.clock.now() + putBack.by);
                letPass(core::kMinute);
                claimIfOffered("put right again");
                taker.services().serverManager.askForTime();
                taker.step();
                claimIfOffered("put right again, asked the server");
                answerTime(taker);
                claimIfOffered("the server has answered");
                // The whole scenario has to stay within one day, or a second grant could be
                // legitimate and the count would prove nothing.
                ASSERT_EQ(clock.now() / kDay, today);
                EXPECT_EQ(granted, 1);

                // Moves to 00:01 of the next day. Without this last check, a reward that stays
                // blocked for good would pass the test too.
                letPass(kDay - clock.now() % kDay + core::kMinute);
                answerTime(taker);
                EXPECT_TRUE(reward.isOffered(taker)) << "the next day";
            }
        }
    }
}

// The window lasts two seconds, and the check is repeated at 0, 1, 2 and 3 seconds. Each digit
// stands for one kind, from 1 to 6.
TEST_F(LiveTest, OnlyChristmasAndTheContestIncludeTheEndsOfTheirWindows) {
    std::string records = R"({"level": 20600009})";
    for (int kind = 1; kind <= 6; ++kind) records += ',' + record(fmt::format(R"("level": 20{}00001)", kind), 0, 2);
    announceActivities(records);
    EXPECT_EQ(sent("activityleveltime.php", "types"), convertCommonStringToUrlString("[1,2,3,4,5,6]"));

    // Kinds 1 and 4 are already open in the first second and still open in the last. The others
    // are open only strictly between the two, and after the end nothing is.
    for (const auto* expected : {"100100", "111111", "100100", "000000"}) {
        std::string open;
        for (int kind = 1; kind <= 6; ++kind) open += live().isActivityOpen(ActivityType{kind}) ? '1' : '0';
        EXPECT_EQ(open, expected);
        wait(1);
    }
}

TEST_F(LiveTest, APackIsOfferedOnAKnownRowUntilBoughtAndAgainTheNextDay) {
    using enum FestivalType;
    // Two entries name the same pack, and the first one counts. Row 9 is announced but not a known
    // row, so it is not shown, while row 0 is a valid one.
    announcePacks(pack(halloween, 2) + ',' + pack(halloween, 3) + ',' + pack(summerPack, 9) + ',' +
                  pack(blackFriday, 0));
    EXPECT_EQ(live().getPackID(halloween), 2);
    EXPECT_FALSE(me().purchases.isPackShow(summerPack));
    EXPECT_TRUE(me().purchases.isPackShow(blackFriday));

    me().purchases.acceptLastPack(halloween);
    EXPECT_FALSE(me().purchases.isPackShow(halloween));
    waitUntilMidnight();
    EXPECT_TRUE(me().purchases.isPackShow(halloween));

    // An answer that cannot be read leaves the announced packs in place.
    announcePacks("not JSON");
    EXPECT_TRUE(me().purchases.isPackShow(halloween));
    announcePacks("");
    EXPECT_FALSE(me().purchases.isPackShow(halloween));
    EXPECT_EQ(live().getPackRemainTime(halloween), -1);
}

TEST_F(LiveTest, ACalendarListTakesNoMoreEntriesThanAServerHoldsAndNoLongerAnswer) {
    using enum FestivalType;
    // Of several entries of one kind the first counts, so only the last entry announces the summer pack.
    const auto packs = [this](int count, int firstRow = 1) {
        std::string records = pack(halloween, firstRow);
        for (int entry = 2; entry < count; ++entry) records += ',' + pack(halloween, 2);
        return records + ',' + pack(summerPack, 9);
    };
    const auto cuts = [this] {
        return std::ranges::count_if(logLines, [](const std::string& line) {
            return line.find("activitygifttime.php: took the first 100 entries of 101") != line.npos;
        });
    };
    announcePacks(packs(core::kMostCalendarEntries));
    EXPECT_EQ(live().getPackID(summerPack), 9);
    EXPECT_EQ(cuts(), 0);
    // With one entry too many the last is cut off. The summer pack disappears, and the log says so
    // once.
    announcePacks(packs(core::kMostCalendarEntries + 1));
    EXPECT_EQ(live().getPackID(summerPack), -1);
    EXPECT_EQ(live().getPackID(halloween), 1);
    EXPECT_EQ(cuts(), 1);

    // Far longer than the longest list, it is not read at all, and the calendar stays as it was.
    announcePacks(packs(10'000, 5));
    EXPECT_EQ(live().getPackID(halloween), 1);

    // A copy challenge of a week plays two chains of three levels, and can reach no more than a third.
    const auto copyLevels = [this](int count) {
        std::string levels = "1";
        for (int level = 2; level <= count; ++level) levels += fmt::format(",{}", level);
        announceActivities(record(fmt::format(R"("level": 200000, "openLevel": [{}])", levels), 0, core::kWeek));
        return live().getActivity(ActivityType::levelcopy)->openLevel.size();
    };
    EXPECT_EQ(copyLevels(6), 6U);
    EXPECT_EQ(copyLevels(1000), 9U);

    // The events that a start reads back are all that is kept.
    std::string events = record(R"("event": 0, "type": 1, "buy": 1, "reward": 1)");
    // Together with event 0 this makes one entry more than the limit. The cut has to apply both to
    // the events in memory and to the stored ones, or a restart would bring a different list.
    for (int entry = 1; entry <= core::kMostCalendarEntries; ++entry) {
        events += ',' + record(fmt::format(R"("event": {}, "type": 1, "buy": 1, "reward": 1)", entry));
    }
    announceEvents(events);
    EXPECT_EQ(live().events().size(), std::size_t{core::kMostCalendarEntries});
    EXPECT_EQ(services().preferenceHelper.load(preference::eventInfo).size(), std::size_t{core::kMostCalendarEntries});
}

// A negative goal, a fraction and a negative reward each rule out their own record. The sound one
// beside them is still taken.
TEST_F(LiveTest, ATaskWhoseCountsNoGameServerSetsIsNotTaken) {
    announceEvents(fmt::format("{}, {}, {}, {}", record(R"("event": 1, "type": 2, "buy": -1, "reward": 1)"),
                               record(R"("event": 2, "type": 2, "buy": 2.5, "reward": 1)"),
                               record(R"("event": 3, "type": 2, "buy": 1, "reward": -5)"),
                               record(R"("event": 4, "type": 2, "buy": 3, "reward": 1)")));

    ASSERT_EQ(live().events().size(), 1U);
    EXPECT_EQ(live().events().front().event, "4");
}

TEST_F(LiveTest, TheSuperPacksWeekTheSaleAndTheEventsOutliveARestart) {
    announcePacks(record(R"("gift": 9900000, "order": "1,1,1,3,1,1,2")", -3 * kDay));
    announceTime(discount(""));
    announceEvents(record(R"("event": 1, "type": 1, "buy": 1, "reward": 1)"));
    restart();

    // The 3 is the fourth of the seven entries. Four days earlier the index would lie before the
    // first one, so it wraps round to the seventh, which is 2.
    EXPECT_EQ(live().getSuperPackId(), 3);
    EXPECT_EQ(live().getExtraValue(), 20);
    EXPECT_TRUE(me().serverEvents.isEventInfoShow());
    wait(-4 * kDay);
    EXPECT_EQ(live().getSuperPackId(), 2);
    // An order of two entries does not cover a week and is not used, which gives pack 1 and not 3.
    announcePacks(record(R"("gift": 9900000, "order": "3,3")"));
    EXPECT_EQ(live().getSuperPackId(), 1);
}

// A poster larger than the sale draws it is refused by its header, as one whose digest differs.
TEST_F(LiveTest, TheSaleShowsOnceItsPosterHasArrivedIntactAndNoLargerThanItDrawsIt) {
    const auto built = [](const char* file) {
        // Binary mode matters because the digest is taken over the bytes, and a translated line
        // end would change it.
        std::ifstream in(support::binaryDir() / "res/images" / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string poster = built("server/weekend_sale.png");
    const std::string tooWide = built("level.png");  // 2032 pixels wide
    struct Case {
        std::string sent;
        std::string digestOf;
        bool shows;
    };
    for (const auto& [sent, digestOf, shows] :
         {Case{"forgery", poster, false}, Case{tooWide, tooWide, false}, Case{poster, poster, true}}) {
        restart();
        // The file's name carries the digest of the expected content, so the announcement itself
        // says what has to arrive.
        const std::string name = core::md5(digestOf) + ".png";
        http.reply(name, sent);
        announceTime(discount(name));
        // The announcement only starts the download, and this step brings the poster in.
        step();
        EXPECT_EQ(services().serverManager.checkDiscountEnable(), shows);
    }
}

TEST_F(LiveTest, AStartAsksForFriendApplicationsBeforeTheNotificationTextsAndTheOffers) {
    stop();
    // Clearing after the stop leaves exactly the requests of the new start to compare, and the
    // order counts.
    http.clearRequests();
    restart();
    std::vector<std::string> endpoints;
    // Cuts the address after its last slash. Without a slash, rfind gives npos, adding one makes
    // 0, and the address stays whole.
    for (const auto& request : http.requests()) endpoints.push_back(request.url.substr(request.url.rfind('/') + 1));
    EXPECT_THAT(endpoints,
                ElementsAre("saveprofile.php", "loadapply.php", "activitycopywriter.php", "getAdListNew.php"));
}

TEST_F(LiveTest, AStartLogsInSilentlyBeforeItAsksForTheOffers) {
    below().preferences.setBoolForKey(FacebookManager::FACEBOOK_LOGIN, true);
    stop();
    // Lines from the start in the fixture would otherwise be found first and decide the
    // comparison.
    logLines.clear();
    restart();
    // The log is the one record that holds both the phone side's calls and the requests, in their order.
    const auto firstLineWith = [this](std::string_view words) -> std::optional<std::ptrdiff_t> {
        const auto holds = [words](const std::string& line) { return line.find(words) != std::string::npos; };
        const auto line = std::ranges::find_if(logLines, holds);
        if (line == logLines.end()) return std::nullopt;
        return line - logLines.begin();
    };
    const auto login = firstLineWith("FacebookHelper.login");
    const auto offers = firstLineWith("getAdListNew.php");
    ASSERT_TRUE(login) << "no silent login";
    ASSERT_TRUE(offers) << "no request for the offers";
    EXPECT_LT(*login, *offers);
}

// The file name in the address matches one of the game's own files. The download has to be stored
// elsewhere, and the save must still read as a record afterwards.
TEST_F(LiveTest, NoUrlReachesTheGamesOwnFiles) {
    http.reply("match.data", "evil");
    const auto path = services().pictures.download("http://cdn.invalid/../match.data", core::md5("evil"), true);
    step();
    EXPECT_EQ(files.getTextFileContent(path.value()), "evil");
    EXPECT_TRUE(saved().isObject());
    // An address that ends in a slash or in two dots names no file, so there is no path to return.
    for (const auto* url : {"", "http://cdn.invalid/", "http://cdn.invalid/.."}) {
        EXPECT_EQ(services().pictures.download(url, "", true), std::nullopt);
    }
}

// Four conditions hold the prompt back: the level, the caller's flag, the interval and a rating
// already given.
TEST_F(LiveTest, TheRatePromptKeepsItsDistanceAndPaysOnlyForARating) {
    announceTime(R"("rate": {"start": 5, "show": "1", "interval": 100, "reward": 10})");
    Rating& rating = me().rating;
    EXPECT_FALSE(rating.checkRate(true));
    me().progress.setCurLevel(5);
    EXPECT_FALSE(rating.checkRate(false));
    ASSERT_TRUE(rating.checkRate(true));
    EXPECT_EQ(std::get<popup::Rate>(presenter.popups.back()).reward, 10);

    services().clientManager.rateGame(10);  // The phone side has no such method yet.
    // The interval has to be exceeded: 100 seconds after the prompt is too early and 101 is
    // enough. The rating that could not be made before it must not end the prompts.
    wait(100);
    EXPECT_FALSE(rating.checkRate(true));
    wait(1);
    EXPECT_TRUE(rating.checkRate(true));

    below().bridge.define(platform::bridge_class::AdsHelper, "rate", [] {});
    services().clientManager.rateGame(10);
    // A second rating pays nothing, so the wallet holds 10 and not 20. After a rating the prompt
    // stays away even a day later.
    services().clientManager.rateGame(10);
    wait(kDay);
    EXPECT_FALSE(rating.checkRate(true));
    EXPECT_EQ(me().wallet.getDiamond(), 10);
}

// A stamp made in the year 3270 lies far ahead once the clock returns. Taken literally, it would
// block its reward for centuries, so it has to count as made at the moment of return.
TEST_F(LiveTest, WhatAClockFromTheFarFutureStampedWaitsOnlyFromTheClocksReturn) {
    constexpr std::string_view kRate = R"("rate": {"start": 1, "show": 1, "interval": 3600, "reward": 0})";
    struct Case {
        std::string_view stamp;
        std::function<void()> make;
        std::function<bool()> isFree;
        /// Strictly longer than this; none for the rest of the calendar day.
        std::optional<core::Seconds> coolDown;
    };
    // Each round restarts the game, which replaces the services. The lambdas therefore go through
    // this pointer, which is set again after every restart.
    TimeLineModel* scheduler = nullptr;
    const auto opensWheel = [&] {
        // Popups of earlier calls are removed first, or an old wheel could pass for a new one.
        presenter.popups.clear();
        scheduler->popPack();
        return !presenter.popups.empty() && std::holds_alternative<popup::Spin>(presenter.popups.back());
    };
    const Case cases[] = {
        {"festival pack", [&] { me().purchases.acceptLastPack(FestivalType::halloween); },
         [&] { return me().purchases.isPackShow(FestivalType::halloween); }, std::nullopt},
        {"calendar pass",
         [&] {
             me().getCalendarInfo().setBuy();
             me().getCalendarInfo().claim();
         },
         [&] { return me().getCalendarInfo().isClaimable(); }, std::nullopt},
        {"super pack",
         [&] {
             me().getSuperPackInfo().setSuperPackEnable();
             for (int play = 0; play < 3; ++play) me().getSuperPackInfo().markPlayTime();  // Then it is certain.
         },
         [&] { return me().getSuperPackInfo().isSuperPackEnable(); }, 4 * kHour},
        {"rate prompt", [&] { me().rating.checkRate(true); }, [&] { return me().rating.checkRate(true); }, kHour},
        {"bonus wheel",
         [&] {
             services().adsManager.setVideoReady(true);
             scheduler->markSignIn();
             opensWheel();
         },
         opensWheel, 15 * core::kMinute},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stamp);
        restart();
        scheduler = &services().timeLineModel;
        announcePacks(pack(FestivalType::halloween, 1));
        http.reply("p.php", fmt::format(R"({{"currenttime": {}, {}}})", kYear3270, kRate));
        services().serverManager.askForTime();
        step();
        test.make();

        wait(kDay);  // Long enough for the server to be asked again.
        announceTime(kRate);
        // For the rate prompt and the wheel, asking is the same call as opening. A refused
        // question must not restart the wait, or the last check would fail.
        EXPECT_FALSE(test.isFree());
        // Without a cool-down, this waits until the last second of the day. At 10:00, for example,
        // it is 86,400 - 36,000 - 1 = 50,399 seconds, and the next second is midnight. With a
        // cool-down it stops exactly at the limit, which is still too early.
        wait(test.coolDown.value_or(kDay - clock.now() % kDay - 1));
        EXPECT_FALSE(test.isFree());
        wait(1);
        EXPECT_TRUE(test.isFree());
    }
}

TEST_F(LiveTest, ARecordStampedAheadOfAKnownClockCountsAsStampedWhenItArrives) {
    announceTime();
    load(fmt::format(R"({{"dailyReward": 2, "dailyTimeStamp": {}}})", kYear3270));  // As a cloud copy is taken.
    // The stamp from the future counts as today's, so the second reward is taken. At midnight the
    // third is due, instead of the series being stuck or starting over.
    EXPECT_TRUE(me().daily.isDailyAccepted());
    waitUntilMidnight();
    EXPECT_EQ(me().daily.getCurDay(), (DailyRewards::Today{3, false}));
}

// Days count from 0, so five claimed days are days 0 to 4. The purchase date lies in the future
// and cannot give the current day, which has to come from the claims.
TEST_F(LiveTest, APassDatedAheadGoesOnFromItsLastClaimedDay) {
    announceTime();
    std::vector<int> claimed(CalendarInfo::kDays, 0);
    std::fill_n(claimed.begin(), 5, 1);
    load(fmt::format(R"({{"calendarInfo": {{"_hasBuy": true, "_state": {}, "_curDay": 4, "_buyTime": {}}}}})",
                     core::Json::listOf(claimed).dump(), kYear3270));
    CalendarInfo& pass = me().getCalendarInfo();
    EXPECT_EQ(pass.getCurDay(), 4);
    EXPECT_FALSE(pass.isClaimable());

    waitUntilMidnight();
    EXPECT_EQ(pass.getCurDay(), 5);
    EXPECT_TRUE(pass.claim());
    // Midnight has only just passed, so five days are used up and the sixth, though already
    // claimed, still counts in full.
    EXPECT_EQ(pass.getRemainTime(), (CalendarInfo::kDays - 5) * kDay);
}

TEST_F(LiveTest, FormValuesAndSignaturesAreWhatTheServerExpects) {
    // Letters, digits, dots and hyphens stay as they are. A space becomes a plus, the underscore
    // is escaped, a line feed is sent as carriage return and line feed, and é as its two UTF-8
    // bytes.
    EXPECT_EQ(convertCommonStringToUrlString("aZ9.- _\né&"), "aZ9.-+%5F%0D%0A%C3%A9%26");
    // The parts are joined with '#' in a fixed order: value, package name, field name, key. The
    // value goes in unescaped, and the digest of a cloud copy has the same form without a field
    // name.
    EXPECT_EQ(services().gameServer.genVerifyString("id", "1#2"),
              core::md5("1#2#com.brisvane.zentrik#id#" + config.verifyKey));
    EXPECT_EQ(services().gameServer.cloudDigest("{}"), core::md5("{}#com.brisvane.zentrik#" + config.verifyKey));
}

}  // namespace
}  // namespace player
