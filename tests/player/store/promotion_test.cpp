/*
 * Drives the popup scheduler, the super pack, rewarded videos and paid offers through a whole game
 * with a test clock, bridge and server. Announced packs and periods feed the scheduler, whose
 * popups land in the presenter, where the fixture turns them into short names to compare. Time
 * limits are probed in pairs: one wait ends exactly on the limit, where nothing may change yet,
 * and one more second passes it. Restarts show which cooldowns, marks and lists outlive the
 * running game.
 */
#include "core/codecs.h"
#include "core/server_limits.h"
#include "engine/graphics/image.h"
#include "player/events/vs_info.h"
#include "player/fixture.h"
#include "player/store/superpack_info.h"

namespace player {
namespace {

class PromotionTest : public PlayerTest {
protected:
    /// Asks the scheduler, and names what it opens: a poster by its type.
    std::string pop(bool onlyTeam = false) {
        // Forgets earlier popups, so that the count and the name below belong to this call alone.
        presenter.popups.clear();
        services().timeLineModel.popPack(onlyTeam);
        EXPECT_LE(presenter.popups.size(), 1U);
        if (presenter.popups.empty()) return "";
        const Popup& opened = presenter.popups.front();
        if (const auto* poster = std::get_if<popup::Poster>(&opened)) return std::to_string(core::toInt(poster->type));
        // The names follow the order of the variant's alternatives, so a change to that order must
        // be made here too.
        return std::array{"", "rank", "rate", "calendar", "team", "result", "newbie", "signIn", "spin"}[opened.index()];
    }
    /// Takes the super pack's chance out of the next four hours.
    void coolSuperPack() { me().getSuperPackInfo().setSuperPackEnable(); }
};

TEST_F(PromotionTest, OffersComeInOrderWithAGapBetweenThem) {
    restart();  // No longer a new player.
    me().progress.setCurLevel(17);
    std::string packs = pack(FestivalType::thankgiving, 1);
    for (int kind = 2; kind <= 14; ++kind) packs += ',' + pack(FestivalType{kind}, 1);
    announcePacks(packs);
    std::string activities = record(R"("level": 20100001)");
    for (int kind = 2; kind <= 6; ++kind) activities += ',' + record(fmt::format(R"("level": 20{}00001)", kind));
    announceActivities(activities);
    announceTime();
    coolSuperPack();

    // Asked for the team alone, the scheduler offers the choice until a team is set, and then
    // opens nothing, though many posters are due.
    EXPECT_EQ(pop(true), "team");
    me().getVSInfo().setTeamType(Team::cat);
    EXPECT_EQ(pop(true), "");
    presenter.hasPopup = true;
    EXPECT_EQ(pop(), "");
    presenter.hasPopup = false;
    // The sign-in starts no gap: the first poster below opens with no wait after it.
    EXPECT_EQ(pop(), "signIn");

    // The last, empty entry shows that nothing comes round again yet: 16 waits of 601 seconds make
    // 9616, still within the 14400 that a poster rests.
    for (const auto* expected : {"26", "23", "25", "24", "11", "15", "3", "calendar", "18", "22", "10", "21", "20",
                                 "19", "16", "newbie", ""}) {
        EXPECT_EQ(pop(), expected);
        wait(600);
        EXPECT_EQ(pop(), "");
        wait(1);
    }
}

TEST_F(PromotionTest, CoolDownsAreStrictAndOutliveARestart) {
    announcePacks(pack(FestivalType::halloween, 1));
    coolSuperPack();
    EXPECT_EQ(pop(), "22");
    wait(1800);  // A new player's gap.
    EXPECT_EQ(pop(), "");
    wait(1);
    EXPECT_EQ(pop(), "newbie");

    restart();
    announcePacks(pack(FestivalType::halloween, 1));
    // Counted from the first showing: 1801 seconds passed before the restart, so this wait ends
    // exactly on 14400, where the poster still rests.
    wait(14400 - 1801);
    EXPECT_EQ(pop(), "");
    wait(1);
    EXPECT_EQ(pop(), "22");
}

TEST_F(PromotionTest, TheWheelIgnoresTheGapButNeverComesToAPayer) {
    coolSuperPack();
    EXPECT_EQ(pop(), "newbie");
    services().adsManager.setVideoReady(true);
    // Opens with no wait after the newbie popup, where a poster would have to sit out the gap.
    EXPECT_EQ(pop(), "spin");
    wait(900);
    EXPECT_EQ(pop(), "");
    wait(1);
    EXPECT_EQ(pop(), "spin");
    // Makes the wheel due again by its own 900 seconds, so that the purchase alone explains the
    // empty answer.
    wait(901);
    me().purchases.setPurchased();
    EXPECT_EQ(pop(), "");
}

TEST_F(PromotionTest, TheSuperPackStandsHalfAnHourAndThreeLevelsMakeTheNextCertain) {
    SuperpackInfo& superPack = me().getSuperPackInfo();
    const auto offersIn100 = [&] {
        int offers = 0;
        for (int i = 0; i < 100; ++i) offers += superPack.isSuperPackEnable();
        return offers;
    };
    // Each call draws anew, at about even odds. For 100 fair draws the standard deviation is 5, so
    // a margin of 20 is four of them and a chance failure is rare.
    EXPECT_NEAR(offersIn100(), 50, 20);
    superPack.setSuperPackEnable();
    wait(1800);
    EXPECT_TRUE(superPack.isSuperPackShow());
    wait(1);
    EXPECT_FALSE(superPack.isSuperPackShow());

    for (int level = 0; level < 3; ++level) superPack.markPlayTime();
    superPack.acceptSuperPack();
    // The 43200 seconds run from setSuperPackEnable, not from the acceptance: 1801 of them have
    // already gone by here.
    wait(43200 - 1801);
    EXPECT_EQ(offersIn100(), 0);
    wait(1);
    EXPECT_EQ(offersIn100(), 100);
}

TEST_F(PromotionTest, OnlyAVideoThatWasNotCutShortCountsAsWatched) {
    using platform::BridgeHandler;
    BridgeHandler loaded;
    BridgeHandler ended;
    below().bridge.define(platform::bridge_class::AdsHelper, "setVideoHandlers",
                          [&](BridgeHandler onLoaded, BridgeHandler onEnded, BridgeHandler) {
                              // Keeps the last real handlers when the bridge is handed empty ones,
                              // so that the test can still call them after their manager has gone.
                              if (onLoaded) std::tie(loaded, ended) = std::pair(onLoaded, onEnded);
                          });
    below().bridge.define(platform::bridge_class::AdsHelper, "isVideoReady", [] { return std::string("false"); });
    {
        const AdsManager ads(services().context, services().phone, me());
        loaded("true");
        EXPECT_TRUE(ads.isVideoReady());
        // "true" means that the video was cut short: it uses up the loaded video but counts as no
        // view.
        ended("true");
        EXPECT_FALSE(ads.isVideoReady());
        EXPECT_THAT(presenter.events, Not(Contains("Video_Watched")));
        ended("false");
    }
    ended("false");  // Late: its manager has gone.
    EXPECT_THAT(presenter.events, Contains("Video_Watched").Times(1));
    // The bridge function refers to the local handlers, so the game has to stop while they still
    // exist.
    stop();
}

TEST_F(PromotionTest, AnOfferIsPaidOnceAndHiddenUntilItsReportHasArrived) {
    const std::string iconPath = folder.path() + "icon.png";
    ASSERT_TRUE(engine::Image::filled({4, 4}, {}).savePng(iconPath));
    const std::string icon = files.getTextFileContent(iconPath);
    http.reply("a.png", icon);
    // Of the three entries one becomes an offer: the second lacks most fields and the third is no
    // object. The checksum is that of the icon served above.
    http.reply("getAdListNew.php",
               fmt::format(R"([{{"aid": 5, "package": "a", "game": "A", "reward": 8, "icon": "http://cdn.invalid/a.png",
                                 "iconmd5": "{}"}}, {{"aid": 6, "package": "b"}}, 7])",
                           core::md5(icon)));
    // The icon's address is known only from the list, so fetching takes one step after the other.
    const auto settle = [this] {
        step();
        step();
        return services().offerList.getGameEvent();
    };
    const auto offers = settle();
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(http.requestsTo("getAdListNew.php").size(), 1U);
    // An offer that was never started pays nothing.
    EXPECT_FALSE(services().offerList.acceptReward(offers[0]));
    services().offerList.downloadGame(offers[0]);

    restart();
    below().bridge.define(platform::bridge_class::AdsHelper, "getInstalledList",
                          [] { return std::string(R"(["a"])"); });
    services().onResume();
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(services().getNewBieEventNum(), 1);
    EXPECT_TRUE(services().offerList.acceptReward(offers[0]));
    EXPECT_FALSE(services().offerList.acceptReward(offers[0]));
    EXPECT_THAT(http.requestsTo("getRewardNew.php").at(0).post, HasSubstr(R"("aids":{"5":"a"})"));

    restart();  // The report has failed, and the game is no longer installed.
    EXPECT_THAT(settle(), IsEmpty());
    // The reward of 8 was paid once and has outlived the restart.
    EXPECT_EQ(me().wallet.getDiamond(), 8);
}

TEST_F(PromotionTest, OffersAreKeptForThePlayerSignedInAndThreeOthers) {
    using core::Json;
    const std::string own = me().identity.getId();
    const auto started = [](std::string_view aid) {
        return Json::list({Json::object({{"aid", aid}, {"package", "p"}})});
    };
    // Named so that they come before the player's own.
    auto byPlayer = Json::object();
    for (const char* other : {"!a", "!b", "!c", "!d", "!e"}) byPlayer.add(other, started("1"));
    below().preferences.setStringForKey("DownloadInfo", byPlayer.add(own, started("9")).dump());
    restart();
    services().offerList.downloadGame({.aid = "2", .package = "q"});
    const auto kept = core::JsonReader::parse(below().preferences.getStringForKey("DownloadInfo"));
    // Six players were stored. The limit counts the player's own entry, which keeps its old offer
    // "9" beside the new "2".
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(core::kMostOfferPlayers));
    EXPECT_EQ(kept[own].size(), 2U);
}

// A paid offer stays among the started ones until a start has read its mark back, and then among the claims until the
// offer server hears of it (here never). Three runs of a full list of started offers, each paid, leave every mark that
// a list names, and no offer pays twice; a start past the full list is not kept, and the next payment forgets only a
// mark that no list names.
TEST_F(PromotionTest, EveryOfferThatAListNamesKeepsItsMarkOfPayment) {
    const int most = core::kMostOffers;
    const auto offer = [](char run, int index) {
        return GameOffer{.aid = fmt::format("{}{:03}", run, index), .package = "p", .reward = 10};
    };
    std::vector<GameOffer> paid;
    // Gathers each id that the started offers or the unreported claims still name, and expects a
    // payment mark for it. Then it claims everything paid so far once more: none may pay, and the
    // wallet must hold exactly 10 for each offer paid.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::string own = me().identity.getId();
        std::vector<std::string> named;
        for (const auto& started :
             core::JsonReader::parse(below().preferences.getStringForKey("DownloadInfo"))[own].items(1000))
            named.push_back(started["aid"].textOr());
        for (const auto& [aid, package] :
             core::JsonReader::parse(below().preferences.getStringForKey("rewardList"))[own].members(1000))
            named.push_back(aid);
        for (const std::string& aid : named) EXPECT_TRUE(me().paidOffers.contains(aid)) << aid;
        int again = 0;
        for (const GameOffer& each : paid) again += services().offerList.acceptReward(each) ? 1 : 0;
        EXPECT_EQ(again, 0);
        EXPECT_EQ(me().wallet.getDiamond(), 10 * static_cast<int>(paid.size()));
    };
    for (const char run : {'a', 'b', 'c'}) {
        // Starts one offer more than the list holds; the last, with index `most`, is the one
        // refused below.
        for (int index = 0; index <= most; ++index) services().offerList.downloadGame(offer(run, index));
        for (int index = 0; index < most; ++index) {
            ASSERT_TRUE(services().offerList.acceptReward(offer(run, index)));
            paid.push_back(offer(run, index));
        }
        EXPECT_FALSE(services().offerList.acceptReward(offer(run, most))) << "started past the full list";
        check("in the run");
        step();
        restart();
        check("after a restart");
    }
    // With three full runs paid, this payment needs room for its mark. An offer whose mark is
    // forgotten still cannot pay again, since it is no longer among the started ones.
    services().offerList.downloadGame(offer('d', 0));
    ASSERT_TRUE(services().offerList.acceptReward(offer('d', 0)));
    paid.push_back(offer('d', 0));
    check("past the most marks");
}

}  // namespace
}  // namespace player
