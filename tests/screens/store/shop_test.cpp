/*
 * Drives the shop through its coin and diamond rows, a sale that runs out, and the carousel of
 * posters. Purchases with money go through the billing box, while coins are paid for from the
 * wallet. Several checks depend on tapping or swiping before the shop has settled.
 */
#include "screens/store/posters/layer_newbie_pack.h"
#include "screens/store/shop/layer_shop.h"
#include "screens/store/shop/poster_sprite.h"
#include "screens/store/store_fixture.h"

namespace screens {
namespace {

using frame::LayerTag;
using player::FestivalType;

class ShopTest : public StoreTest {
protected:
    void openShop(ui::ShopKind kind = ui::ShopKind::diamonds) {
        hub().addLayerShop(kind);
        settle();
    }
};

TEST_F(ShopTest, CoinsAreBoughtOnceWithDiamondsThatTheShopAboveSells) {
    openShop(ui::ShopKind::coins);
    // The wallet has too few diamonds for this row, so the tap opens the diamond shop on top.
    // Buying there does not complete the coin purchase; the row has to be tapped again.
    tapLabel("200");
    settle();
    ASSERT_TRUE(game.findTag(LayerTag::layerDiamondShop));
    buyFor(1999);
    EXPECT_EQ(profile().wallet.getCoin(), 0);

    tapLabel("200");
    game.runUntil([] { return profile().wallet.getCoin() > 0; });
    // This tap comes while the shop is closing. Had it counted, 400 diamonds and 160000 coins
    // would be expected below.
    tapLabel("200");
    settle();
    EXPECT_EQ(profile().wallet.getCoin(), 80000);
    EXPECT_EQ(profile().wallet.getDiamond(), 600);
    EXPECT_FALSE(hub().getLayerGray());
}

TEST_F(ShopTest, ASaleThatEndsBeforeTheTapPaysNoBonus) {
    playtest::announceSale(game, 15, core::kMinute);
    openShop();
    EXPECT_TRUE(game.findLabel("+7"));
    // The sale's bonus is 15 % of 50, rounded down to 7. Only the clock moves here, so the
    // purchase has to check the sale again: it pays 50 and not 57.
    letPass(core::kHour);
    buyFor(199);
    EXPECT_EQ(profile().wallet.getDiamond(), 50);
}

TEST_F(ShopTest, TheCarouselGoesToAndFroAndFollowsSwipes) {
    playtest::announcePacks(game, {FestivalType::chrismasPack, FestivalType::halloween});
    openShop();
    auto& carousel = game.waitFor<PosterSprite>();
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        game.run(PosterSprite::kSecondsPerPoster);
        shown.push_back(carousel.current());
    }
    // There are three posters, and the carousel starts on 0. It turns round at either end instead
    // of jumping from 2 to 0.
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 1, 0, 1, 2, 1));

    const engine::Vec2 middle = carousel.worldPosition();
    // A swipe of 15 is too short to change the poster. The second swipe to the left finds poster 2
    // already the last and stays there.
    for (const auto& [distance, poster] : {std::pair{15.F, 1}, {-40, 2}, {-40, 2}, {40, 1}, {40, 0}}) {
        game.drag(middle, middle + engine::Vec2{distance, 0});
        EXPECT_EQ(carousel.current(), poster);
    }
    settle();
    EXPECT_NEAR(game.findPicture(res::XMASBANNER)->worldPosition().x, middle.x, 0.5);
    // None of the drags may count as a tap, which would have opened a poster's popup.
    EXPECT_FALSE(game.find<LayerNewbiePack>());
}

TEST_F(ShopTest, TheNewbiePackFromTheCarouselClosesTheShopAndIsNeverOfferedAgain) {
    openShop();
    EXPECT_TRUE(game.findPicture(res::AD_FREE));
    game.tap(game.waitFor<PosterSprite>());
    settle();
    // The price is looked up inside the popup, because the shop is still open beneath it.
    game.tap(*harness::findLabel(game.waitFor<LayerNewbiePack>(), "$4.99"));
    confirmPurchase();
    settle();
    EXPECT_FALSE(game.find<LayerShop>());
    EXPECT_FALSE(hub().getLayerGray());

    openShop();
    EXPECT_FALSE(game.find<PosterSprite>());
    EXPECT_FALSE(game.findPicture(res::AD_FREE));
}

}  // namespace
}  // namespace screens
