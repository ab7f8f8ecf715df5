// What comes once a calendar day, and what was paid for a period, against a device whose zone and clock the player
// moves.

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "player/fixture.h"
#include "player/store/calendar_info.h"

namespace player {
namespace {

using core::kMinute;
using core::Seconds;

/// The zone `name` of the time zone database, as the device reads it at `moment`: seconds ahead of UTC.
Seconds offsetIn(const char* name, Seconds moment) {
    const char* const former = std::getenv("TZ");
    const std::string kept = former ? former : "";
    setenv("TZ", name, 1);
    tzset();
    const std::time_t time = moment;
    std::tm local{};
    localtime_r(&time, &local);
    if (former) {
        setenv("TZ", kept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    return local.tm_gmtoff;
}

/// Zones whose offsets are not whole hours, some of which move by half an hour or an hour in the year.
constexpr const char* kRealZones[] = {"Asia/Kolkata",      "Asia/Kathmandu",      "Asia/Tehran",
                                      "Asia/Yangon",       "Australia/Adelaide",  "Australia/Eucla",
                                      "Australia/Darwin",  "Australia/Lord_Howe", "America/St_Johns",
                                      "Pacific/Marquesas", "Pacific/Chatham"};

/// Every offset that a device can be set to, from 12 hours behind UTC to 14 ahead, in steps of a quarter of an hour.
std::vector<Seconds> everyOffset() {
    std::vector<Seconds> offsets;
    for (Seconds offset = -12 * kHour; offset <= 14 * kHour; offset += 15 * kMinute) offsets.push_back(offset);
    return offsets;
}

class ClockMovesTest : public PlayerTest {
protected:
    ClockMovesTest() {
        // The server's clock runs as the steady clock does, whatever is done to the device's.
        http.respond("p.php", [this](const platform::HttpRequest&) {
            return platform::HttpReply::success(
                fmt::format(R"({{"currenttime": {}, "friendsize": 300}})", _serverStart + clock.millis() / 1000));
        });
        answerTime();
    }

    void answerTime() {
        services().serverManager.askForTime();
        step();
    }

    /// Something that comes once a calendar day: whether it is offered, and taking it.
    struct Daily {
        std::string_view name;
        std::function<void(ClockMovesTest&)> begin;
        std::function<bool(ClockMovesTest&)> isOffered;
        std::function<void(ClockMovesTest&)> take;
    };

    static std::vector<Daily> dailies() {
        const auto pass = [](ClockMovesTest& test) -> CalendarInfo& { return test.me().getCalendarInfo(); };
        return {
            {"daily sign-in", [](ClockMovesTest&) {},
             [](ClockMovesTest& test) { return !test.me().daily.isDailyAccepted(); },
             [](ClockMovesTest& test) { test.me().daily.acceptDailyReward(); }},
            {"festival pack",
             [](ClockMovesTest& test) {
                 const int gift = core::toInt(FestivalType::halloween) * 100'000 + 1;
                 test.announcePacks(test.record(fmt::format(R"("gift": {})", gift), -1, 30 * kDay));
             },
             [](ClockMovesTest& test) { return test.me().purchases.isPackShow(FestivalType::halloween); },
             [](ClockMovesTest& test) { test.me().purchases.acceptLastPack(FestivalType::halloween); }},
            {"calendar pass", [pass](ClockMovesTest& test) { pass(test).setBuy(); },
             [pass](ClockMovesTest& test) { return pass(test).isClaimable(); },
             [pass](ClockMovesTest& test) { EXPECT_TRUE(pass(test).claim()); }},
        };
    }

    /// A fresh profile, with what each of `these` needs.
    void beginAfresh(const std::vector<Daily>& these) {
        load("{}");
        me().purchases.reset();
        me().daily.reset();
        for (const Daily& daily : these) daily.begin(*this);
    }

    /// Something paid for that lasts a while: paying for it, and what is left of it.
    struct Period {
        std::string_view name;
        std::function<void(rig::Rig&)> pay;
        /// Reads the period as the screens do at every frame, and says what is left of it.
        std::function<Seconds(rig::Rig&)> left;
    };
    static std::vector<Period> paidPeriods() {
        return {
            {"unlimited energy", [](rig::Rig& test) { test.userData().energy.setUnlimit(Energy::kUnlimitUnit); },
             [](rig::Rig& test) {
                 // The counter, which shows hours only from an hour on.
                 const std::string shown = test.userData().energy.getTime();
                 if (!test.userData().energy.isUnlimit()) return Seconds{0};
                 Seconds left = 0;
                 for (std::size_t from = 0; from < shown.size(); from = shown.find(':', from) + 1) {
                     left = left * 60 + std::stoi(shown.substr(from));
                     if (shown.find(':', from) == std::string::npos) break;
                 }
                 return left;
             }},
            {"time-limited boosters",
             [](rig::Rig& test) { test.userData().boosters.pushLimitTool(ToolType::forceremove, 2); },
             [](rig::Rig& test) {
                 test.userData().boosters.checkLimit();
                 Seconds left = 0;
                 for (const Seconds expiry : test.userData().boosters.getLimitTool(ToolType::forceremove)) {
                     left += std::min(expiry - test.clock.now(), Boosters::kLimitLife);
                 }
                 return left;
             }},
            {"calendar pass", [](rig::Rig& test) { test.userData().getCalendarInfo().setBuy(); },
             [](rig::Rig& test) { return test.userData().getCalendarInfo().getRemainTime(); }},
        };
    }

    /// Takes the device and the server to `moment`, as though the test began there.
    void travelTo(Seconds moment) {
        _serverStart += moment - clock.now();
        clock.setNow(moment);
        answerTime();
    }

private:
    Seconds _serverStart = clock.now() - clock.millis() / 1000;
};

constexpr Seconds kTryEvery = 15 * kMinute;

/// The calendar date of now on the device, in the zone that it is in.
std::int64_t dateNow(const core::Clock& clock) {
    return core::floorDiv(clock.now() + clock.utcOffset(), kDay);
}

// A player who stays in one zone, whichever it is, takes each calendar day's reward once, and the sign-in run goes on
// from day to day. In a zone that keeps its offset the reward comes at the first try of each day. In one that moves its
// clocks, the days around each move of the year are tried: a claim made in the hours before a move forward counts in
// the zone that it was made in, so the next day may wait for the hour that the move took away.
TEST_F(ClockMovesTest, APlayerWhoKeepsOneZoneTakesEachDayOnce) {
    constexpr Seconds kYear2027 = 1'798'761'600;
    constexpr int kDays = 4;
    struct Keeper {
        std::string name;
        std::function<Seconds()> zone;
        Seconds from;
        bool keepsItsOffset;
    };
    std::vector<Keeper> keepers;
    for (const Seconds offset : everyOffset()) {
        keepers.push_back({fmt::format("{} s", offset), [=] { return offset; }, clock.now(), true});
    }
    for (const char* name : kRealZones) {
        const auto zone = [this, name] { return offsetIn(name, clock.now()); };
        keepers.push_back({name, zone, clock.now(), true});
        for (Seconds day = kYear2027; day < kYear2027 + 365 * kDay; day += kDay) {
            if (offsetIn(name, day) == offsetIn(name, day + kDay)) continue;
            keepers.push_back({fmt::format("{} around {}", name, day), zone, day - kDay, false});
        }
    }

    for (const Keeper& keeper : keepers) {
        SCOPED_TRACE(keeper.name);
        travelTo(keeper.from);
        clock.setZone(keeper.zone());
        beginAfresh(dailies());
        // A minute past each quarter of an hour, as the server's clock runs a second behind the device's.
        wait(kTryEvery - (clock.now() - kMinute) % kTryEvery);
        std::int64_t lastDate = dateNow(clock) - 1;
        std::map<std::string_view, std::set<std::int64_t>> takenOn;
        std::vector<int> runDays;
        for (int tried = 0; tried < kDays * 96; ++tried, wait(kTryEvery)) {
            clock.setZone(keeper.zone());
            const bool isNewDate = std::exchange(lastDate, dateNow(clock)) != dateNow(clock);
            for (const Daily& daily : dailies()) {
                // The calendar pass counts whole days of 24 hours from the midnight that began the day it was bought.
                if (daily.name == "calendar pass" && !keeper.keepsItsOffset) continue;
                const bool isOffered = daily.isOffered(*this);
                if (keeper.keepsItsOffset) {
                    ASSERT_EQ(isOffered, isNewDate) << daily.name << ", try " << tried;
                }
                if (!isOffered) continue;
                EXPECT_TRUE(takenOn[daily.name].insert(dateNow(clock)).second) << daily.name << ", try " << tried;
                daily.take(*this);
                if (daily.name == "daily sign-in") runDays.push_back(me().daily.getCurDay().day);
            }
        }
        for (const Daily& daily : dailies()) {
            if (daily.name == "calendar pass" && !keeper.keepsItsOffset) continue;
            EXPECT_EQ(takenOn[daily.name].size(), static_cast<std::size_t>(lastDate - *takenOn[daily.name].begin() + 1))
                << daily.name;
        }
        EXPECT_THAT(runDays, testing::IsSupersetOf({1, 2, 3, 4}));
    }
}

// A player who moves the device to another zone before every try, as far as devices go and to whichever zone gives the
// reward, gets no more than one who keeps a zone can: between a claim and the next but one more than a day passes, as
// it does between 23:59 and 00:01 of the next day, and over ten days there are no more claims than the dates that any
// zone has seen begin in them. The keenest tries every five minutes, first in the zones nearest their midnight, so
// that each claim is made just before a date turns where it was made.
TEST_F(ClockMovesTest, MovingTheZoneBeforeEachTryGivesNoDayTwice) {
    constexpr int kDays = 10;
    const std::vector<Seconds> offsets = everyOffset();
    enum class Hopper { toTheNextZone, toAZoneThatGivesIt, nearestItsMidnight };
    struct Way {
        std::string_view name;
        Hopper hopper;
        Seconds tryEvery;
    };
    const Way ways[] = {{"to the next zone", Hopper::toTheNextZone, kTryEvery},
                        {"to a zone that gives it", Hopper::toAZoneThatGivesIt, kTryEvery},
                        {"every 5 minutes, nearest its midnight first", Hopper::nearestItsMidnight, 5 * kMinute}};
    const auto zonesToTry = [&](int tried, Hopper hopper) {
        std::vector<Seconds> zones{offsets[static_cast<std::size_t>(tried * 37) % offsets.size()]};
        zones.insert(zones.end(), offsets.begin(), offsets.end());
        for (const char* name : kRealZones) zones.push_back(offsetIn(name, clock.now()));
        if (hopper == Hopper::nearestItsMidnight) {
            std::ranges::stable_sort(zones, std::greater{},
                                     [&](Seconds zone) { return core::floorMod(clock.now() + zone, kDay); });
        }
        return zones;
    };
    for (const Daily& daily : dailies()) {
        for (const Way& way : ways) {
            SCOPED_TRACE(fmt::format("{}, {}", daily.name, way.name));
            clock.setZone(0);
            beginAfresh({daily});
            const Seconds from = clock.now();
            std::vector<Seconds> claims;
            for (Seconds tried = 0; tried < kDays * kDay / way.tryEvery; ++tried, wait(way.tryEvery)) {
                for (const Seconds zone : zonesToTry(static_cast<int>(tried), way.hopper)) {
                    clock.setZone(zone);
                    if (daily.isOffered(*this)) {
                        daily.take(*this);
                        claims.push_back(clock.now() - from);
                        break;
                    }
                    if (way.hopper == Hopper::toTheNextZone) break;
                }
            }
            for (std::size_t i = 2; i < claims.size(); ++i) {
                EXPECT_GT(claims[i] - claims[i - 2], kDay) << "claims at " << claims[i - 2] << " and " << claims[i];
            }
            EXPECT_LE(claims.size(), std::size_t{kDays + 2});
            EXPECT_GE(claims.size(), std::size_t{kDays - 1});
        }
    }
}

// The zone of a claim is saved beside it. A claim saved without one, as before zones were kept, counts in the zone that
// the device is in now, as it did then; so does one whose zone no device can be in.
TEST_F(ClockMovesTest, AClaimKeepsItsZoneAcrossARestartAndOneWithoutCountsInTheZoneNow) {
    constexpr Seconds kIndia = 5 * kHour + 30 * kMinute;
    wait(kDay - (clock.now() + kIndia) % kDay + kHour);  // 01:00 in India, 19:30 the day before in UTC
    clock.setZone(kIndia);
    me().daily.acceptDailyReward();
    step();
    EXPECT_EQ(saved()["dailyTimeStampZone"].integer(), kIndia);
    restart();
    clock.setZone(9 * kHour);
    answerTime();
    EXPECT_TRUE(me().daily.isDailyAccepted());
    wait(23 * kHour - kMinute);  // 23:59 in India, 03:29 of the next day here
    EXPECT_TRUE(me().daily.isDailyAccepted());
    wait(2 * kMinute);  // 00:01 in India
    EXPECT_FALSE(me().daily.isDailyAccepted());

    // Claimed an hour ago; the device is now where it is 00:29, and that was 23:29 of the day before.
    const Seconds claimed = clock.now() - kHour;
    const std::pair<std::string_view, bool> cases[] = {{"", true},
                                                       {R"(, "dailyTimeStampZone": 86400)", true},
                                                       {R"(, "dailyTimeStampZone": "east")", true},
                                                       {R"(, "dailyTimeStampZone": -1e300)", true},
                                                       {R"(, "dailyTimeStampZone": 0)", false}};
    for (const auto& [zone, isNewDay] : cases) {
        SCOPED_TRACE(zone);
        clock.setZone(0);
        load(fmt::format(R"({{"dailyReward": 2, "dailyTimeStamp": {}{}}})", claimed, zone));
        EXPECT_TRUE(me().daily.isDailyAccepted());
        clock.setZone(29 * kMinute - clock.now() % kDay);
        EXPECT_EQ(me().daily.getCurDay(), (DailyRewards::Today{isNewDay ? 3 : 2, !isNewDay}));
    }
}

// Whatever the device clock does, what is left of a paid period never shrinks: a clock that reads before the period
// began was put back, and the period is whole; one set ahead and put back again finds the period as it was, although
// the game has read it in the meantime, and started again on it.
TEST_F(ClockMovesTest, NoMoveOfTheDeviceClockShortensAPaidPeriod) {
    const auto periods = paidPeriods();
    struct Move {
        std::string_view name;
        Seconds paidBefore;
        std::vector<Seconds> steps;
    };
    const Move moves[] = {
        {"bought 10 s before, back 30 s", 10, {-30}},
        {"bought 10 min before, back an hour", 10 * kMinute, {-kHour}},
        {"bought an hour before, back a day", kHour, {-kDay}},
        {"bought 10 min before, ahead a day and back", 10 * kMinute, {kDay, -kDay}},
        {"bought an hour before, ahead a day, back two", kHour, {kDay, -2 * kDay}},
    };

    for (const Period& period : periods) {
        for (const Move& move : moves) {
            SCOPED_TRACE(fmt::format("{}, {}", period.name, move.name));
            load("{}");
            answerTime();
            period.pay(*this);
            wait(move.paidBefore);
            const Seconds before = period.left(*this);
            ASSERT_GT(before, 0);
            Seconds ahead = 0;
            // While the clock reads ahead the period may read as over; once it is back, the period is as it was.
            const auto expectNoShorter = [&](std::string_view when) {
                for (int frame = 0; frame < 3; ++frame) {
                    step();
                    const Seconds left = period.left(*this);
                    if (ahead <= 0) {
                        EXPECT_GE(left, before) << when;
                    }
                }
            };
            for (const Seconds step : move.steps) {
                clock.setNow(clock.now() + step);
                ahead += step;
                expectNoShorter("moved");
                answerTime();
                expectNoShorter("the server has answered");
                restart();
                expectNoShorter("started again");
                answerTime();
                expectNoShorter("started again, the server has answered");
            }
        }
    }
}

// Nor does a clock put back lengthen one: what was left before the move is left after it, give or take the drift that
// a time service may cause, and a period put back a day whenever it is nearly over, again and again with the server
// answering each time, or once with nobody to answer, lasts no longer than one that nobody touched.
TEST_F(ClockMovesTest, PuttingTheClockBackLengthensNoPaidPeriod) {
    constexpr Seconds kLeftAtMove = 5 * kMinute;
    struct Cycles {
        std::string_view name;
        int times;
        Seconds back;
        bool answers;
    };
    const Cycles cycles[] = {{"untouched", 0, 0, true},
                             {"back a day five times, the server answering", 5, kDay, true},
                             {"back an hour three times, the server answering", 3, kHour, true},
                             {"back a day once, offline", 1, kDay, false}};
    for (const Period& period : paidPeriods()) {
        Seconds untouched = 0;
        for (const Cycles& cycle : cycles) {
            SCOPED_TRACE(fmt::format("{}, {}", period.name, cycle.name));
            load("{}");
            // Each paid at the same hour of a day, as the calendar pass counts from the midnight before.
            clock.setZone(0);
            travelTo(clock.now() + kDay - core::floorMod(clock.now(), kDay) + kHour);
            answerTime();
            period.pay(*this);
            step();
            // How long the period lasts: waited in steps at most an hour long, read after each as the screens do.
            Seconds lasted = 0;
            const auto runDownTo = [&](Seconds floor) {
                for (Seconds left = period.left(*this); left > floor; left = period.left(*this)) {
                    const Seconds waited = std::min(left - floor, kHour);
                    wait(waited);
                    lasted += waited;
                }
            };
            for (int time = 0; time < cycle.times; ++time) {
                runDownTo(kLeftAtMove);
                const Seconds before = period.left(*this);
                clock.setNow(clock.now() - cycle.back);
                if (cycle.answers) answerTime();
                EXPECT_LE(period.left(*this), before + ServerClock::kDriftMargin) << "put back " << time + 1;
            }
            runDownTo(0);
            if (cycle.times == 0) untouched = lasted;
            EXPECT_LE(lasted, untouched + ServerClock::kDriftMargin);
        }
    }
}

// Once the device clock is known to read true, a period that it reads as over is over for good: putting the clock
// back then gives nothing again.
TEST_F(ClockMovesTest, APeriodOverByAClockThatReadsTrueStaysOver) {
    me().energy.setUnlimit(Energy::kUnlimitUnit);
    me().boosters.pushLimitTool(ToolType::forceremove);
    wait(kDay + 1);
    answerTime();
    EXPECT_EQ(me().energy.getTime(), "");
    EXPECT_TRUE(me().boosters.checkLimit());
    EXPECT_FALSE(me().boosters.checkLimit());

    clock.setNow(clock.now() - kDay - kHour);
    EXPECT_FALSE(me().energy.isUnlimit());
    EXPECT_EQ(me().boosters.getLimitToolNum(ToolType::forceremove), 0);
}

}  // namespace
}  // namespace player
