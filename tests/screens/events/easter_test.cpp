/*
 * Plays the egg shop of the easter event on the running game, changing eggs and held goods
 * directly in the player's data and then tapping the first offer. One test fills the bag until the
 * goods no longer fit. The other carries one balance through purchases, restarts and two weeks of
 * clock, so each step there depends on the eggs left by the step before.
 */
#include "res/easter.h"
#include "player/events/easter_info.h"
#include "res/map.h"
#include "screens/events/easter/layer_easter_redeem.h"
#include "screens/events/event_fixture.h"
#include "ui/controls/node_button.h"

namespace screens {
namespace {

class EggShop : public EventTest {
protected:
    static constexpr int kEggLevel = 32;

    EggShop() : EventTest(player::ActivityType::easterDay, kEggLevel + 1) {}

    static player::EasterInfo& record() { return profile().getEasterInfo(); }

    void openShop() { tapPicture(res::EASTER_ICON); }
    void tapFirstOffer() { tap(*harness::findAll<ui::NodeButton>(*game.findPicture(res::EASTER_STALL)).at(0)); }
};

TEST_F(EggShop, AnOfferThatTheBagHasNoRoomForIsNotSoldAndThePlayerIsTold) {
    openShop();
    const player::Goods goods = record().getRedeemInfo().front().item().goods;
    record().addEgg(record().getRedeemInfo().front().item().price);
    player::ToolModel& held = profile().toolModel;
    // Leaves room for one item fewer than the offer holds: with room for 10 and an offer of 3, 8
    // are granted and 2 still fit.
    held.grant({goods.type, held.room(goods.type) - goods.count + 1});
    tapFirstOffer();
    EXPECT_TRUE(game.findText(res::text::bag_full));
    EXPECT_FALSE(game.findText(res::text::redeemTip));
    EXPECT_FALSE(record().getRedeemInfo().front().isBought);
}

TEST_F(EggShop, EggsFromALevelBuyAnOfferOnceAndAreKeptForTheNextPeriod) {
    driver.open(kEggLevel);
    driver.playToEnd();
    ASSERT_GT(record().getEggNum(), 0);

    restart();
    openShop();
    ASSERT_TRUE(game.find<LayerEasterRedeem>());
    const int price = record().getRedeemInfo().front().item().price;
    // Brings the eggs to one short of the price, whatever the level gave: at a price of 30 with 12
    // eggs, 17 are added to make 29.
    record().addEgg(price - 1 - record().getEggNum());
    tapFirstOffer();
    EXPECT_TRUE(game.findText(res::text::redeemTip));
    game.run(2 * kSettled);
    record().addEgg(1);
    tapFirstOffer();
    EXPECT_EQ(record().getEggNum(), 0);

    record().addEgg(price);
    restart();
    openShop();
    tapFirstOffer();
    EXPECT_TRUE(game.findText(res::text::easter_redeemed));
    EXPECT_EQ(record().getEggNum(), price);

    letPass(core::kWeek);
    EXPECT_FALSE(game.findText(res::text::easter_redeemed)) << "there are new offers";
    EXPECT_TRUE(game.findText(res::text::event_expire)) << "the hunt is over, but the shop stays open";
    record().addEgg(record().getRedeemInfo().front().item().price);
    tapFirstOffer();
    EXPECT_TRUE(game.findText(res::text::easter_redeemed));

    letPass(core::kWeek);
    EXPECT_FALSE(game.find<LayerEasterRedeem>());
    EXPECT_FALSE(game.findPicture(res::EASTER_ICON));

    skipToNextWindow();
    openShop();
    ASSERT_TRUE(game.find<LayerEasterRedeem>());
    EXPECT_FALSE(game.findText(res::text::easter_redeemed));
    // The second purchase was paid with eggs added for it, so the first offer's price from before
    // is still there.
    EXPECT_EQ(record().getEggNum(), price);
}

}  // namespace
}  // namespace screens
