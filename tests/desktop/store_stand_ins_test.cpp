#include <gtest/gtest.h>

#include "desktop/ads/ad_box.h"
#include "desktop/ads/rewarded_video.h"
#include "desktop/store/billing_box.h"
#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "player/live/live_calendar.h"
#include "player/services.h"
#include "player/store/catalogue.h"
#include "res/store.h"
#include "res/ui.h"

namespace desktop {
namespace {

player::Services& onEmptyScene(harness::Harness& game) {
    game.director().replaceScene();
    game.step(2);
    return game.game().player();
}

TEST(Billing, OnlyBuyCompletesAPurchaseWhichWaitsForItsHandler) {
    harness::Harness game;
    player::Services& player = onEmptyScene(game);
    const std::function<void()> answers[] = {[&] { game.tapText(res::text::cancel); }, [&] { game.back(); },
                                             [&] { game.director().replaceScene(); },
                                             [&] { game.tapText(res::text::buy); }};
    for (const auto& answer : answers) {
        player.iapManager.buyDiamonds(2);
        EXPECT_TRUE(game.findLabel("800 diamonds") && game.findLabel("$19.99"));
        answer();
        game.waitUntilGone<BillingBox>();
        game.step();
    }
    EXPECT_EQ(player.userData.wallet.getDiamond(), 0);
    player.iapManager.initVerify();
    game.step();
    EXPECT_EQ(player.userData.wallet.getDiamond(), 800);
}

TEST(Billing, NamesEveryDiamondRowByItsDiamondsAlsoInASale) {
    harness::Harness game;
    player::Services& player = onEmptyScene(game);
    for (const bool inSale : {false, true}) {
        const core::Seconds now = player.serverClock.now();
        if (inSale) player.calendar.setDiscount(player::Discount{{now - 1, now + core::kDay}, "", 15});
        for (int row = 1; row <= player::kShopRows; ++row) {
            SCOPED_TRACE(fmt::format("row {}{}", row, inSale ? " in the sale" : ""));
            player.iapManager.buyDiamonds(row);
            const int diamonds = player::diamondConfig.at(row - 1).num;
            EXPECT_TRUE(game.findLabel(fmt::format("{} diamonds", diamonds)));
            game.back();
            game.waitUntilGone<BillingBox>();
        }
    }
}

TEST(RewardedVideo, CountsOnlyWhenWatchedToItsEndAndLoadsAgain) {
    harness::Harness game;
    player::AdsManager& ads = onEmptyScene(game).adsManager;
    int watched = 0;
    const auto listening = engine::events().on(frame::EVENT_VIDEO_WATCHED, [&] { ++watched; });
    for (const bool isCutShort : {true, false}) {
        EXPECT_FALSE(ads.isVideoReady());
        ASSERT_TRUE(game.runUntil([&] { return ads.isVideoReady(); }));
        ads.showVideo();
        game.run(AdBox::kSeconds / 2);
        if (isCutShort) game.back();
        game.waitUntilGone<AdBox>();
        game.step();
        EXPECT_EQ(watched, isCutShort ? 0 : 1);
    }
}

TEST(DisplayAds, AreDrawnOnlyWhenTheSettingAsks) {
    for (const bool drawAds : {false, true}) {
        harness::Harness game({.config = *frame::AppConfig::parse(fmt::format(R"({{"drawAds": {}}})", drawAds))});
        player::AdsManager& ads = onEmptyScene(game).adsManager;
        ads.showBanner();
        onEmptyScene(game);
        ads.showFullScreenAd();
        EXPECT_EQ(game.findText(res::text::standin_banner) != nullptr, drawAds);
        EXPECT_EQ(game.find<AdBox>() != nullptr, drawAds);
        ads.hideBanner();
        game.step();
        EXPECT_FALSE(game.findText(res::text::standin_banner));
    }
}

}  // namespace
}  // namespace desktop
