// What a saved profile becomes when the game reads it, from its own file or from the cloud.

#include <nlohmann/json.hpp>

#include <functional>

#include "board/level/level_manager.h"
#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/events/vs_info.h"
#include "player/fixture.h"
#include "player/meta/bag.h"
#include "player/store/calendar_info.h"
#include "player/store/superpack_info.h"

namespace player {
namespace {

class SavedProfileTest : public PlayerTest {
protected:
    /// Starts the game again on a save file that holds `user`, and lets it write what it has read.
    void startWith(const std::string& user) {
        startFrom(envelope().encrypt(plainRecord(user)));
        step();
    }
    static std::string plainRecord(const std::string& user) { return R"({"dataVersion": 3, "user": )" + user + "}"; }

    /// The server's settings, packs and periods as they stand now, told again each time that this is called.
    std::function<void()> announcer() {
        const std::string periods = record(R"("level": 20600001, "openLevel": [1])", -kDay) + ',' +
                                    record(R"("level": 20100001, "openLevel": [2001])", -kDay) + ',' +
                                    record(R"("level": 20400001, "openLevel": [1])", -kDay);
        const std::string packs = pack(FestivalType::halloween, 1);
        return [this, periods, packs] {
            announceTime(R"("friendsize": 300, "buy2immortal": {"open": 1, "interval": 100},)"
                         R"( "rate": {"start": 1, "show": 1, "interval": 3600, "reward": 0})");
            announcePacks(packs);
            announceActivities(periods);
        };
    }

    /// A long play, in which every rule that stamps has stamped.
    void playEveryRuleThatStamps() {
        me().progress.setCurLevel(40);
        me().energy.setUnlimit(kHour);
        wait(2 * kHour);
        me().energy.costEnergy();
        me().purchases.setPurchased();
        me().purchases.acceptLastPack(FestivalType::halloween);
        me().daily.acceptDailyReward();
        me().rating.checkRate(true);
        me().boosters.pushLimitTool(ToolType::rearrange, 2);
        me().getCalendarInfo().setBuy();
        me().getCalendarInfo().claim();
        me().getSuperPackInfo().setSuperPackEnable();
        me().getVSInfo().markNoteTime();
        services().timeLineModel.markSignIn();
        services().timeLineModel.popPack();
        me().mail.setLocalRequest({{MessageType::acceptGift, 5, clock.now()}});
        step();
    }
};

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(SavedProfileTest, ValuesThatNoGameWritesAreReadAsTheNearestThatOneDoes) {
    struct Case {
        std::string user;
        std::string_view key;
        std::string expected;
    };
    const std::string now = std::to_string(clock.now());
    const std::string unit = std::to_string(clock.now() + kDay);
    const Case cases[] = {
        {R"({"coin": -500, "diamond": 1e12})", "coin", "0"},
        {R"({"coin": -500, "diamond": 1e12})", "diamond", "2147483647"},
        // A balance past what its counter shows is one that a game keeps.
        {R"({"coin": "12345678"})", "coin", "12345678"},
        {R"({"heart": 1e9})", "heart", "1000000000"},
        // No count is below 0 or has a fraction: such a number is passed over.
        {R"({"heart": -5, "timeStamp": )" + now + "}", "heart", "30"},
        {R"({"tool": {"num": 6, "data": [-1, -5, 1000, 2.5, "x", 7]}})", "tool",
         R"({"data":[0,0,1000,0,0,7],"num":6})"},
        {R"({"energyBag": {"6": {"num": -3}, "8": {"num": 1e12}}})", "energyBag",
         R"({"6":{"num":0},"8":{"num":2147483647}})"},
        {R"({"limitTool": {"1": [)" + repeated(unit + ",", 1500) + unit + "]}}", "limitTool",
         R"({"1":[)" + repeated(unit + ",", 998) + unit + "]}"},
        {R"({"curLevel": 3, "levelInfo": {"num": 1, "data": ["x", {"lock": true, "score": 5, "starNum": 2}]}})",
         "levelInfo",
         R"({"data":[{"lock":false,"score":0,"starNum":0},{"lock":false,"score":5,"starNum":2},)"
         R"({"lock":false,"score":0,"starNum":0}],"num":1})"},
        {R"({"name": ")" + repeated("W", 5000) + R"("})", "name", '"' + repeated("W", 20) + '"'},
        {R"({"name": ")" + repeated("牛", 25) + R"("})", "name", '"' + repeated("牛", 20) + '"'},
        {R"({"name": "Ann\u0000\n\tB\u0085ee"})", "name", R"("AnnBee")"},
        // Unlimited energy lasts no longer than a game can give it, as a booster's unit does.
        {R"({"unlimitTimeStamp": )" + now + R"(, "unlimitDuration": 9007199254740991})", "unlimitDuration",
         std::to_string(Energy::kLongestUnlimit)},
        {R"({"unlimitTimeStamp": )" + now + R"(, "unlimitDuration": -7200})", "unlimitDuration", "0"},
    };
    for (const Case& test : cases) {
        startWith(test.user);
        EXPECT_EQ(saved()[test.key].dump(), test.expected) << test.user.substr(0, 200);
    }
}

TEST_F(SavedProfileTest, AProfileAtTheEdgeOfWhatTheGameWritesReadsExactly) {
    const std::string name = "Ωmega 牛🐄 " + repeated("x", 11);
    me().identity.setName(name);
    for (int level = 1; level <= 45; ++level) me().progress.getLevelInfo(level) = {false, level * 100, level % 4};
    me().progress.getLevelInfo(47);
    me().progress.setLock(true);
    me().progress.setCurLevel(45);
    me().wallet.addCoin(kMostHeld);
    me().boosters.addTool(ToolType::forceremove, kMostHeld);
    me().boosters.pushLimitTool(ToolType::rearrange, kMostShownCount);
    me().energyBags.addEnergyBag(ToolType::energy30, kMostHeld);
    me().energyBags.addEnergyBag(ToolType::energy5, 0);
    me().energy.addHeart(kMostHeld - Energy::kFull);
    me().energy.setUnlimit(Energy::kLongestUnlimit);
    const std::string before = me().getDataToSave().dump();

    restart();

    EXPECT_EQ(me().getDataToSave().dump(), before);
    EXPECT_EQ(me().identity.getName(), name);
    EXPECT_TRUE(me().progress.levelInfo(46).lock);
    EXPECT_TRUE(me().progress.levelInfo(47).lock);
    EXPECT_EQ(me().energy.getHeart(), kMostHeld);
    EXPECT_EQ(sent("saveprofile.php", "name"), convertCommonStringToUrlString(name));
}

TEST_F(SavedProfileTest, NoRecordPastTheCurrentLevelHoldsMoreThanTheMapLeavesThere) {
    const auto records = [](int count, std::string_view record) {
        return R"({"num": 1, "data": [)" + repeated(std::string(record) + ",", count - 1) + std::string(record) + "]}";
    };
    constexpr std::string_view kWon = R"({"lock":false,"score":9000,"starNum":3})";
    constexpr std::string_view kUnseen = R"({"lock":true,"score":0,"starNum":0})";
    constexpr int kLast = board::kLastMainLevel;

    startWith(R"({"curLevel": 3, "levelInfo": )" + records(kLast + 1, kWon) + "}");
    EXPECT_EQ(saved()["levelInfo"]["data"].size(), 3U);
    EXPECT_TRUE(me().progress.levelInfo(4).lock);
    EXPECT_EQ(me().progress.getTotalStar(), 9);

    // Whatever one shows past the current level, the map only ever left it locked and empty.
    for (const std::string_view past :
         {R"({"lock":true,"score":0,"starNum":1})", R"({"lock":true,"score":5,"starNum":0})",
          R"({"lock":false,"score":0,"starNum":0})"}) {
        startWith(R"({"curLevel": 15, "isLocked": true, "levelInfo": {"num": 1, "data": [)" +
                  repeated(std::string(kWon) + ",", 15) + std::string(past) + "," + std::string(kUnseen) + "]}}");
        EXPECT_EQ(saved()["levelInfo"]["data"].at(15).dump(), "null") << past;
        EXPECT_EQ(saved()["levelInfo"]["data"].at(16).dump(), kUnseen) << past;
        EXPECT_TRUE(me().progress.levelInfo(16).lock) << past;
    }

    // A game that has won every level, with the gate after the last one closed, keeps every record.
    startWith(fmt::format(R"({{"curLevel": {}, "isLocked": true, "levelInfo": {{"num": 1, "data": [{}{}]}}}})", kLast,
                          repeated(std::string(kWon) + ",", kLast), kUnseen));
    EXPECT_EQ(saved()["levelInfo"]["data"].size(), std::size_t{kLast} + 1);
    EXPECT_EQ(me().progress.getTotalStar(), 3 * kLast);
    EXPECT_TRUE(me().progress.levelInfo(kLast + 1).lock);
}

/// Every number of a record that reads as a time between `from` and `until`, by where it stands.
std::vector<nlohmann::json::json_pointer> timesIn(const nlohmann::json& record, core::Seconds from,
                                                  core::Seconds until) {
    std::vector<nlohmann::json::json_pointer> found;
    const nlohmann::json flat = record.flatten();
    for (const auto& [path, value] : flat.items()) {
        if (value.is_number_integer() && value.get<core::Seconds>() >= from && value.get<core::Seconds>() <= until) {
            found.emplace_back(path);
        }
    }
    return found;
}

TEST_F(SavedProfileTest, EveryStampAheadOfItsClockCountsAsNowAndNothingThatItStampedWaitsForIt) {
    constexpr core::Seconds kTenYears = 3652 * kDay;
    const core::Seconds start = clock.now();
    const auto announceAll = announcer();
    announceAll();
    playEveryRuleThatStamps();

    // Every field that holds a stamp, found by its value rather than by its name, is moved ten years ahead.
    nlohmann::json user = nlohmann::json::parse(saved().dump());
    const auto stamps = timesIn(user, start - kDay, clock.now() + 2 * kDay);
    ASSERT_GE(stamps.size(), 17U) << user.dump();  // As many as the play above stamps.
    std::vector<bool> wasAhead;
    for (const auto& stamp : stamps) {
        wasAhead.push_back(user[stamp].get<core::Seconds>() > clock.now());
        user[stamp] = user[stamp].get<core::Seconds>() + kTenYears;
    }
    wait(kHour);
    startWith(user.dump());
    announceAll();
    step();

    const nlohmann::json loaded = nlohmann::json::parse(saved().dump());
    EXPECT_THAT(timesIn(loaded, clock.now() + Boosters::kLimitLife + 1, clock.now() + 2 * kTenYears), IsEmpty());
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        if (!loaded.contains(stamps[i])) continue;
        EXPECT_LE(loaded[stamps[i]].get<core::Seconds>(), clock.now() + (wasAhead[i] ? Boosters::kLimitLife : 0))
            << stamps[i].to_string();
    }

    const int heart = me().energy.getHeart();
    ASSERT_LT(heart, Energy::kFull);
    EXPECT_TRUE(me().daily.isDailyAccepted());
    EXPECT_FALSE(me().purchases.isPackShow(FestivalType::halloween));
    ASSERT_TRUE(me().getAdvInfo().isAdventureShow());
    ASSERT_TRUE(me().getChristmasInfo().isChristmasEventShow());
    const int fishDay = (me().getAdvInfo().getPlayTime(), me().getAdvInfo().getCurDay());
    me().getChristmasInfo().checkTime();
    const int hatDay = me().getChristmasInfo().getCurDay();
    wait(361);
    me().energy.refreshData();
    EXPECT_EQ(me().energy.getHeart(), heart + 1);
    EXPECT_TRUE(me().purchases.needShowUnlimit());

    waitUntilMidnight();
    EXPECT_FALSE(me().daily.isDailyAccepted());
    EXPECT_TRUE(me().purchases.isPackShow(FestivalType::halloween));
    EXPECT_TRUE(me().getCalendarInfo().claim());
    wait(kDay);
    me().getAdvInfo().getPlayTime();
    EXPECT_EQ(me().getAdvInfo().getCurDay(), fishDay + 1);
    me().getChristmasInfo().checkTime();
    EXPECT_EQ(me().getChristmasInfo().getCurDay(), hatDay + 1);
    me().boosters.checkLimit();
    EXPECT_EQ(me().boosters.getLimitToolNum(ToolType::rearrange), 0);
}

// Bringing stamps back walks the records as they stand, reading nothing again. Whatever it leaves must be what reading
// the record again would leave by the same clocks, which judges every stamp, so that no field's stamps are passed over.
TEST_F(SavedProfileTest, BringingStampsBackLeavesWhatReadingTheRecordAgainWould) {
    announcer()();
    playEveryRuleThatStamps();
    load(saved().dump());  // as a start leaves it, which opens the levels up to the current one
    step();
    const std::string played = saved().dump();
    clock.setNow(clock.now() - kDay);
    me().bringBackStamps();
    step();
    const std::string broughtBack = saved().dump();
    EXPECT_NE(broughtBack, played);

    // A period of unlimited energy that the game watched as the clock was put back moved its start with the clock
    // instead, which a record read again cannot know of.
    const auto withoutWatchedPeriod = [](const std::string& dump) {
        auto record = nlohmann::json::parse(dump);
        record.erase("unlimitTimeStamp");
        return record;
    };
    EXPECT_EQ(nlohmann::json::parse(broughtBack)["unlimitTimeStamp"].get<core::Seconds>() + kDay,
              nlohmann::json::parse(played)["unlimitTimeStamp"].get<core::Seconds>());
    load(played);
    step();
    EXPECT_EQ(withoutWatchedPeriod(broughtBack), withoutWatchedPeriod(saved().dump()));
}

TEST_F(SavedProfileTest, GainsStopWhereTheProfileHoldsNoMoreSoTheSaveReadsBackWhatThePlayerHeld) {
    me().wallet.addCoin(INT_MAX);
    me().wallet.addDiamond(kMostShownBalance);
    me().wallet.addDiamond(1);
    me().energy.addHeart(INT_MAX);
    me().boosters.addTool(ToolType::forceremove, INT_MAX);
    me().boosters.pushLimitTool(ToolType::rearrange, kMostShownCount + 5);
    me().energyBags.addEnergyBag(ToolType::energy30, INT_MAX);
    const std::string before = me().getDataToSave().dump();

    restart();

    EXPECT_EQ(me().getDataToSave().dump(), before);
    EXPECT_EQ(me().wallet.getDiamond(), kMostShownBalance + 1) << "a balance is kept past what its counter shows";
    EXPECT_EQ(me().wallet.getCoin(), kMostHeld);
    EXPECT_EQ(me().energy.getHeart(), kMostHeld);
    EXPECT_EQ(me().boosters.getTool(ToolType::forceremove), kMostHeld);
    EXPECT_EQ(me().boosters.getLimitToolNum(ToolType::rearrange), kMostShownCount);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy30), kMostHeld);
}

TEST_F(SavedProfileTest, AForgedCloudCopyLeavesEveryReachedLevelPlayableAndTheBagTrue) {
    const std::string levels = R"(["x", )" + repeated(R"({"lock": true, "score": 0, "starNum": 0}, )", 28) +
                               R"({"lock": true, "score": 0, "starNum": 0}])";
    const std::string user = R"({"id": "cloud", "curLevel": 30, "levelInfo": {"num": 1, "data": )" + levels +
                             R"(}, "tool": {"num": 6, "data": [-1, -5, -1, -5, -1, -5]}, "coin": -500, "name": ")" +
                             repeated("W", 5000) + R"("})";

    ASSERT_EQ(mergeCloud(cloudCopy(plainRecord(user)), FormerAccount::other), CloudMerge::replaced);
    me().boosters.addTool(ToolType::rearrange, 1);

    for (int level = 1; level <= 30; ++level) EXPECT_FALSE(me().progress.levelInfo(level).lock) << level;
    EXPECT_TRUE(me().progress.levelInfo(31).lock);
    EXPECT_THAT(listBag(me()), ElementsAre(BagEntry{ToolType::rearrange, 1}));
    EXPECT_EQ(me().wallet.getCoin(), 0);
    EXPECT_EQ(sent("saveprofile.php", "name"), repeated("W", 20));
}

}  // namespace
}  // namespace player
