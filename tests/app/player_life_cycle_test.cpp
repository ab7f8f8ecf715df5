#include <gtest/gtest.h>

#include "app/my_app.h"
#include "harness/harness.h"
#include "harness/saved_profile.h"
#include "player/services.h"

namespace app {
namespace {

/// The coins in the save file at this moment.
std::optional<int> savedCoins(frame::Host& host) {
    return harness::savedProfile(host)["coin"].integer();
}

TEST(PlayerLifeCycle, AChangeInTheLastFrameSurvivesTheBackgroundARelaunchAndQuitting) {
    harness::Harness game;
    // Looked up on every call, since a relaunch builds a new player and a kept reference would
    // dangle.
    const auto wallet = [&]() -> auto& {
        return game.game().player().userData.wallet;
    };

    wallet().addCoin(1);
    game.enterBackground();
    EXPECT_EQ(savedCoins(game.host()), 1);

    // One second past the limit, so coming back triggers a reload. The 10 coins are added before
    // that reload happens and must survive it.
    game.clock().advance(MyApp::kReloadAfter + 1);
    game.enterForeground();
    wallet().addCoin(10);
    ASSERT_TRUE(game.runUntil([&] { return game.launchCount() == 2; }));
    EXPECT_EQ(wallet().getCoin(), 11);

    wallet().addCoin(100);
    game.restart();
    EXPECT_EQ(wallet().getCoin(), 111);
}

TEST(PlayerLifeCycle, TheStandInsTakeEveryKindOfReportAndQuittingSchedulesTheNotifications) {
    harness::Harness game;
    player::Services& player = game.game().player();
    EXPECT_EQ(player.clientManager.getInstallTime(), game.clock().now());
    // Drops the lines of the start, so that the count below covers only these calls.
    game.log().clear();

    player.eventTracker.logStartLevel(2);
    player.eventTracker.setPlayerLevel(2);
    player.eventTracker.logPaySuccess("pack", 199);
    player.eventTracker.logBonusItem("coin", 5, "1");
    player.statistics.setSkipLevel(2);
    player.clientManager.rateGame(0);
    player.offerList.downloadGame({.aid = "1", .package = "other.game"});
    player.adsManager.showContact();
    player.notificationManager.cancellAllHandler();
    // Nine calls are made, of which five lines count as analytics.
    EXPECT_EQ(game.log().count("[stand-in] analytics"), 5);
    EXPECT_FALSE(game.log().contains("no method"));

    player.userData.energy.costEnergy();
    game.restart();
    EXPECT_EQ(game.log().count("[stand-in] notification 1 in 1800 s: Zentrik: "), 1);
}

}  // namespace
}  // namespace app
