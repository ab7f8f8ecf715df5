/*
 * Checks the desktop's substitutes for the store and for ads through the same player managers that
 * the game uses. A test asks a manager to sell or show something, answers the box that appears by
 * tap, back or scene change, waits until the box is gone and steps once more before reading the
 * outcome. A purchase reaches the wallet only after initVerify().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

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
#include "ui/kit/money.h"
#include "ui/kit/text.h"

namespace desktop {
namespace {

player::Services& onEmptyScene(harness::Harness& game) {
    // The steps let the scene change take effect before anything is put on top of it.
    game.director().replaceScene();
    game.step(2);
    return game.game().player();
}

TEST(Billing, OnlyBuyCompletesAPurchaseWhichWaitsForItsHandler) {
    harness::Harness game;
    player::Services& player = onEmptyScene(game);
    // Buying comes last, so the three answers before it must each have left the store ready for
    // another purchase.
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
    // Even the completed purchase has paid out nothing, because no handler is set up yet. Once
    // there is one, the wallet gets 800 and not a multiple, so the three refused purchases left
    // nothing behind.
    EXPECT_EQ(player.userData.wallet.getDiamond(), 0);
    player.iapManager.initVerify();
    game.step();
    EXPECT_EQ(player.userData.wallet.getDiamond(), 800);
}

/// The texts of the box that name the product: all but its title, price, help and buttons.
std::vector<std::string> productNames(BillingBox& box, player::Cents price) {
    // Labels are told apart by their text alone, so the price passed in must be the one shown, or
    // it would count as a name.
    const std::set<std::string> fixed{ui::text(res::text::standin_billing_title), ui::priceText(price),
                                      ui::text(res::text::standin_billing_help), ui::text(res::text::cancel),
                                      ui::text(res::text::buy)};
    std::vector<std::string> names;
    for (const engine::Label* label : harness::findAll<engine::Label>(box)) {
        if (!fixed.contains(label->text())) names.push_back(label->text());
    }
    return names;
}

TEST(Billing, NamesEveryDiamondRowByTheDiamondsItGivesAlsoInASale) {
    harness::Harness game;
    player::Services& player = onEmptyScene(game);
    player.iapManager.initVerify();
    for (const bool inSale : {false, true}) {
        // The sale starts a second in the past, so it is already on when the first row is bought.
        const core::Seconds now = player.serverClock.now();
        // 15 % of 50 is 7.5, of which the player is given the whole 7.
        if (inSale) player.calendar.setDiscount(player::Discount{{now - 1, now + core::kDay}, "", 15});
        for (int row = 1; row <= player::kShopRows; ++row) {
            SCOPED_TRACE(fmt::format("row {}{}", row, inSale ? " in the sale" : ""));
            const int before = player.userData.wallet.getDiamond();
            player.iapManager.buyDiamonds(row);
            // Read before the tap, since the box and its labels are gone afterwards. Rows count
            // from 1 but the table from 0.
            const auto names = productNames(game.waitFor<BillingBox>(), player::diamondConfig.at(row - 1).cost);
            game.tapText(res::text::buy);
            game.waitUntilGone<BillingBox>();
            game.step();
            const int given = player.userData.wallet.getDiamond() - before;
            // In the sale every row must give more than its listed number, and outside it none
            // may.
            EXPECT_EQ(given > player::diamondConfig.at(row - 1).num, inSale);
            // The box must promise what the wallet then received, the sale's extra included.
            EXPECT_THAT(names, testing::ElementsAre(ui::text(res::text::standin_billing_diamonds, given)));
        }
    }
}

TEST(Billing, NamesEveryProductAsThePosterOrShopRowThatSoldIt) {
    for (const platform::Language language : {platform::Language::english, platform::Language::japanese}) {
        harness::Harness game({.language = language});
        player::Services& player = onEmptyScene(game);
        player::IAPManager& store = player.iapManager;
        // `pack` stays empty for what is not sold as a pack; those names are left out of the
        // comparison between packs.
        struct Sale {
            std::string_view productId;
            std::function<void()> buy;
            std::optional<player::FestivalType> pack{};
        };
        std::vector<Sale> sales{{player::newbiePack.itemId, [&] { store.buyNewbiePack(); }},
                                {player::calendarConfig.item, [&] { store.buyCalendar(); }}};
        for (int row = 1; row <= player::kShopRows; ++row) {
            // `row` is copied because the purchase runs after this loop has ended.
            sales.push_back({player::diamondConfig.at(row - 1).itemId, [&store, row] { store.buyDiamonds(row); }});
        }
        for (const player::PackConfig& pack : player::packConfigs()) {
            sales.push_back({pack.item, [&store, &pack] { store.buyPack(pack); }, pack.pack});
        }

        std::map<player::FestivalType, std::set<std::string>> packNames;
        std::set<std::string> allPackNames;
        for (const Sale& sale : sales) {
            SCOPED_TRACE(fmt::format("{} in {}", sale.productId,
                                     language == platform::Language::english ? "English" : "Japanese"));
            sale.buy();
            const auto names = productNames(game.waitFor<BillingBox>(), player::getPrice(sale.productId));
            // Stops here if there is no name, since names[0] is read next.
            ASSERT_EQ(names.size(), 1U);
            EXPECT_NE(names[0], sale.productId);
            if (sale.pack) {
                packNames[*sale.pack].insert(names[0]);
                allPackNames.insert(names[0]);
            }
            // Declines the purchase, so that the next sale starts with no box open.
            game.back();
            game.waitUntilGone<BillingBox>();
        }
        // A pack is named by its poster, whichever price point it shares with other packs.
        for (const auto& [pack, names] : packNames) EXPECT_EQ(names.size(), 1U) << core::toInt(pack);
        // Two packs with the same name would fall together in this set and make it smaller than
        // the map.
        EXPECT_EQ(allPackNames.size(), packNames.size());
    }
}

TEST(RewardedVideo, CountsOnlyWhenWatchedToItsEndAndLoadsAgain) {
    harness::Harness game;
    player::AdsManager& ads = onEmptyScene(game).adsManager;
    int watched = 0;
    const auto listening = engine::events().on(frame::EVENT_VIDEO_WATCHED, [&] { ++watched; });
    // The video cut short comes first, so the count must still be 0 there and become 1 after the
    // full one. The round after it also shows that an ad is not ready at once but loads again.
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
        // Doubled braces stand for single ones in the format, which gives {"drawAds": true} or the
        // same with false.
        harness::Harness game({.config = *frame::AppConfig::parse(fmt::format(R"({{"drawAds": {}}})", drawAds))});
        player::AdsManager& ads = onEmptyScene(game).adsManager;
        ads.showBanner();
        // Changes the scene while the banner is up: where ads are drawn, the banner has to outlast
        // the change.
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
