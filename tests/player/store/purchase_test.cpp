/*
 * Buying is tested from the request to the save file. The fixture stands in for the platform's
 * purchase call: what the store asks for is reported back as paid at once, but the result waits
 * until iapHelper is pumped or a step runs. That gap lets a test change the bag or the clock
 * between asking and paying. Most checks read the saved JSON rather than the live objects, and
 * goodsSaved then resets the player so that the next purchase starts from nothing. Further tests
 * cover prices, sales, odd payloads, rewards by name, the calendar and damaged records.
 */
#include "player/fixture.h"
#include "player/store/calendar_info.h"
#include "player/store/superpack_info.h"

namespace player {
namespace {

class PurchaseTest : public PlayerTest {
protected:
    // The bridge method is defined before initVerify, so that a purchase asked for by a test finds
    // its answer ready. The product id and payload go back unchanged, which makes the payload the
    // link between what was asked and what is granted.
    PurchaseTest() {
        below().bridge.define(platform::bridge_class::PurchaseHelper, "purchaseItem",
                              [this](const std::string& productId, const std::string& payload) {
                                  iapHelper.reportPurchase(productId, payload);
                              });
        store().initVerify();
    }

    IAPManager& store() const { return services().iapManager; }

    /// What the save file holds once the store has answered, without a frame in between. Starts the next buyer afresh.
    std::map<ToolType, int> goodsSaved() {
        // Pumping hands over the waiting results; without it the file would still hold the state
        // from before the purchase.
        iapHelper.pump();
        const auto user = saved();
        std::map<ToolType, int> goods{{ToolType::diamond, user["diamond"].integerOr(0)},
                                      {ToolType::coin, user["coin"].integerOr(0)}};
        // Tool types 1 to 5 are stored by position, so type 1 is read at index 0. The types in
        // energyBag are keyed by their number instead.
        for (int type = 1; type <= 5; ++type) goods[ToolType{type}] = user["tool"]["data"].at(type - 1).integerOr(0);
        for (const auto& [type, bag] : user["energyBag"].members(3))
            goods[ToolType{std::stoi(type)}] = bag["num"].integerOr(0);
        // Zero counts are dropped, so a comparison with goodsOf fails on goods that should not be
        // there as well as on missing ones.
        std::erase_if(goods, [](const auto& entry) { return entry.second == 0; });
        // The reset comes after the copy was taken. It leaves the file as it was, so a later
        // saved() in the same test still reads the buyer who has just paid.
        me().initNewUserData();
        return goods;
    }
    // The diamonds must be above zero: a zero would stay here as an entry, while goodsSaved has
    // erased its own. Coins of zero are left out, and a tool type listed twice keeps its last
    // count.
    static std::map<ToolType, int> goodsOf(int diamonds, int coins = 0, const std::vector<Goods>& tools = {}) {
        std::map<ToolType, int> goods{{ToolType::diamond, diamonds}};
        if (coins > 0) goods[ToolType::coin] = coins;
        for (const Goods& tool : tools) goods[tool.type] = tool.count;
        return goods;
    }
    // The sale ends at the clock's present second, so that second still has to count as part of
    // it. The text in more is put in as further JSON members and needs its own quotes, without
    // outer braces.
    void announceSale(int extra, std::string_view more = R"("friendsize": 1)") {
        announceTime(
            fmt::format(R"("discount": {{"starttime": 0, "endtime": {}, "extra": {}}}, {})", clock.now(), extra, more));
    }
};

TEST_F(PurchaseTest, EveryRowOfEverySellerPutsExactlyItsGoodsIntoTheSaveFile) {
    for (const PackConfig& pack : packConfigs()) {
        SCOPED_TRACE(fmt::format("pack {} row {}", core::toInt(pack.pack), pack.row));
        store().buyPack(pack);
        EXPECT_EQ(goodsSaved(), goodsOf(pack.diamond, pack.coinNum, pack.tool));
        EXPECT_EQ(saved()["purchased"].boolean(), true);
        // The save is still that of this pack's buyer, so a flag set by an earlier pack in the
        // loop cannot show up here.
        EXPECT_EQ(saved()["calendarInfo"]["_hasBuy"].boolean(), false);
        EXPECT_EQ(saved()["superPackInfo"]["_hasBuy"].boolean(), pack.pack == FestivalType::superPack);
        EXPECT_EQ(getPrice(pack.item), pack.cost);
    }
    store().buyNewbiePack();
    // No pack row stands for the newbie pack, so its goods are written out. Its unlimited energy
    // is no counted tool and is read apart, as 7200 seconds or two hours.
    EXPECT_EQ(goodsSaved(), goodsOf(250, 5000));
    EXPECT_EQ(saved()["unlimitDuration"].integer(), 7200);
    store().buyCalendar();
    // The calendar gives nothing on the day of payment by itself; it marks the pass as bought, and
    // the goods come by claiming.
    EXPECT_THAT(goodsSaved(), IsEmpty());
    EXPECT_EQ(saved()["calendarInfo"]["_hasBuy"].boolean(), true);

    // Row 1 is the largest offer. The first array is the plain shop and the second the shop with
    // 15 percent extra, rounded down: 350 becomes 402.5 and gives 402, and 50 becomes 57.5 and
    // gives 57. The sale is announced at the end of the first round, so it holds for the second.
    for (const auto& diamonds : {std::array{1400, 800, 350, 150, 50}, std::array{1610, 920, 402, 172, 57}}) {
        for (int row = 1; row <= kShopRows; ++row) {
            store().buyDiamonds(row);
            EXPECT_EQ(goodsSaved(), goodsOf(diamonds[row - 1]));
        }
        announceSale(15);
    }
    EXPECT_EQ(getPriceTable().size(), 20U);
}

TEST_F(PurchaseTest, WhatTheStorePaysForAfterTheBagHasFilledIsKeptWhole) {
    for (const PackConfig& pack : packConfigs()) {
        if (pack.tool.empty()) continue;
        SCOPED_TRACE(fmt::format("pack {} row {}", core::toInt(pack.pack), pack.row));
        // The answer already waits in iapHelper after this call, but nothing is granted before
        // goodsSaved pumps it. The bag can therefore be filled in between.
        ASSERT_TRUE(store().buyPack(pack));
        // While the store decides, the bag fills to its most, as a friend's lives or a gift code's goods can fill it.
        std::vector<Goods> held;
        for (const Goods& tool : pack.tool) {
            // Granting exactly the room that is left brings the tool to kMostShownCount. The paid
            // goods must then land on top: a pack with 3 of a tool has to leave the limit plus 3,
            // not the limit.
            me().toolModel.grant({tool.type, me().toolModel.room(tool.type)});
            held.push_back({tool.type, kMostShownCount + tool.count});
        }
        EXPECT_EQ(goodsSaved(), goodsOf(pack.diamond, pack.coinNum, held));
    }
}

TEST_F(PurchaseTest, UnlimitedEnergyThatTheStorePaysForAfterThePeriodHasFilledIsKeptWholeAndAskingStaysRefused) {
    // What the player asks for is refused at the longest that asking allows, before the store is asked, and so is a
    // prize. Each product's open purchase was asked while the period had room, though, and the store answers all of
    // them now, each with the most that one purchase brings.
    me().energy.setUnlimit(Energy::kLongestAsked);
    const auto refusesWhatIsAsked = [this] {
        // Both records are emptied first, because this check runs twice and an earlier purchase
        // call or popup would spoil the second run.
        calls.clear();
        presenter.popups.clear();
        EXPECT_FALSE(store().buyNewbiePack());
        // A prize is held to the same limit as a request, even for a single unit of energy.
        EXPECT_FALSE(me().toolModel.fits(Rewards{{RewardName::energy, 1}}));
        EXPECT_THAT(calls, Not(Contains(HasSubstr("purchaseItem"))));
        ASSERT_FALSE(presenter.popups.empty());
        EXPECT_TRUE(std::holds_alternative<popup::BagFull>(presenter.popups.back()));
        // Diamonds bring no energy, so a full period must not stop them. The pump settles this
        // purchase before the caller goes on.
        EXPECT_TRUE(store().buyDiamonds(5));
        iapHelper.pump();
    };
    refusesWhatIsAsked();
    const auto products = getPriceTable();
    const int most = Energy::kMostUnitsOfAPurchase;
    // The allowance for paid energy is sized for kProductsOnSale products. A price table that
    // outgrows it would make the sum below exceed what the limit was laid out for, so the test
    // stops here.
    ASSERT_LE(products.size(), static_cast<std::size_t>(Energy::kProductsOnSale));
    // The results are reported straight to the helper, past the refusal that asking would meet,
    // each with the largest number of units that one purchase may carry.
    for (const auto& [productId, cents] : products) {
        iapHelper.reportPurchase(std::string(productId), PurchasePayload{.unlimitUnits = most}.text());
    }
    iapHelper.pump();
    // Nothing is cut off: the full period, plus one largest purchase for each product in the price
    // table.
    const core::Seconds kept =
        Energy::kLongestAsked + static_cast<core::Seconds>(products.size()) * most * Energy::kUnlimitUnit;
    EXPECT_EQ(saved()["unlimitDuration"].integer(), kept);

    // Loading must not trim the time to the asking limit either, and the room left reads as 0
    // instead of going negative.
    restart();
    EXPECT_EQ(me().energy.getTime(), fmt::format("{}:00:00", kept / kHour));
    EXPECT_EQ(me().energy.unlimitRoom(), 0);
    refusesWhatIsAsked();
}

TEST_F(PurchaseTest, ASalesDiamondsAreGivenWholeButReportedAsTheyAre) {
    announceSale(15);
    calls.clear();
    store().buyDiamonds(5);
    store().buyDiamonds(1);
    // Row 5 gives 57 and row 1 gives 1610. The report for row 5 keeps the fraction, 57.5, although
    // the wallet is given whole diamonds.
    EXPECT_EQ(goodsSaved(), goodsOf(57 + 1610));
    EXPECT_THAT(calls, testing::IsSupersetOf({"onEventMap pay_success type:extra_crystal_5,price:199", "pay 199 57.5 1",
                                              "pay 2999 1610 1"}));
}

TEST_F(PurchaseTest, WithoutAFittingTokenTheProductIdDecides) {
    const auto& spring = *getPackConfig(FestivalType::springPack, 2);
    // None of these payloads picks a pack, so the product id decides, and super_pack_1 leads to
    // row 2 of the spring pack whatever the payload was.
    for (const auto* payload : {"", "pack:6:1", "pack:99:7,", "pack:"}) {
        iapHelper.reportPurchase("super_pack_1", payload);
        EXPECT_EQ(goodsSaved(), goodsOf(spring.diamond, spring.coinNum, spring.tool)) << payload;
    }
    iapHelper.reportPurchase("festival_pack_299", "");
    // This product id brings no diamonds, coins or tools when its payload is empty.
    EXPECT_THAT(goodsSaved(), IsEmpty());
    EXPECT_EQ(saved()["taskConfig"].at(10).dump(), "[1,1]");
}

TEST_F(PurchaseTest, TheUnlimitedEnergyOfferRidesOnOnePurchaseInEachInterval) {
    announceSale(20, R"("buy2immortal": {"open": 0, "interval": 100})");
    // Three purchases are asked for before any is answered, so the offer must not be granted to
    // each of them. The step afterwards delivers all three.
    store().buyDiamonds(2);
    store().buyNewbiePack();
    store().buyPack(*getPackConfig(FestivalType::halloween, 3));
    step();
    // The newbie pack is worth two hours by itself, which leaves six of the eight for the rest.
    // The diamonds follow the 20 percent sale: 800 become 960.
    EXPECT_EQ(me().energy.getTime(), "08:00:00");
    EXPECT_THAT(calls,
                testing::IsSupersetOf({"purchaseItem extradiamond_2 inDiscount,unlimit",
                                       "purchaseItem newbie_pack unlimit,unlimit", "trackPurchase 1999 extradiamond_2",
                                       "onEventMap pay_success type:extra_crystal_2,price:1999", "pay 1999 960 1",
                                       "onEventMap pay_success type:halloweenPack_3,price:299"}));
    // The interval must have passed in full: after 100 seconds the offer is still held back, and
    // one second later it shows.
    wait(100);
    EXPECT_FALSE(me().purchases.needShowUnlimit());
    wait(1);
    EXPECT_TRUE(me().purchases.needShowUnlimit());
}

TEST_F(PurchaseTest, APopupIsCreditedWithOnePurchaseAndAPayerSeesNoAds) {
    services().adsManager.showBanner();
    // One popup is logged and two purchases follow. The credit is used up by the first, so the
    // event may appear once.
    services().eventTracker.logPopSale();
    store().buyDiamonds(5);
    store().buyDiamonds(4);
    step();
    EXPECT_THAT(calls, Contains(HasSubstr("pay_success_from_pop_sale")).Times(1));
    EXPECT_FALSE(services().adsManager.hasBanner());

    calls.clear();
    // Having paid counts from then on: asking for a banner or a full-screen ad makes no platform
    // call at all.
    services().adsManager.showBanner();
    services().adsManager.showFullScreenAd();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(PurchaseTest, AResultThatComesBeforeTheHandlersIsNotLost) {
    // After the restart no handlers are set until initVerify is called further down, so the first
    // step has nobody to give the results to.
    restart();
    iapHelper.reportPurchase("diamond_5", "");
    for (const auto* amount : {"7.9", "0", "-5", "many", "1e30"}) iapHelper.reportFreeCurrency(amount);
    step();
    store().initVerify();
    step();
    // The product gives 50 diamonds and the free amount 7.9 gives 7. The zero, the negative
    // amount, the word and the huge number add nothing.
    EXPECT_EQ(me().wallet.getDiamond(), 57);
}

TEST_F(PurchaseTest, CoinsCostDiamonds) {
    me().wallet.addDiamond(59);
    // Row 3 costs 50 diamonds for 15000 coins and leaves 9. The refused second purchase must
    // change neither balance.
    EXPECT_EQ(services().marketModel.buyCoins(3), BagPurchase::bought);
    EXPECT_EQ(services().marketModel.buyCoins(5), BagPurchase::diamondsShort);
    EXPECT_EQ(me().wallet.getCoin(), 15000);
    EXPECT_EQ(me().wallet.getDiamond(), 9);
}

TEST_F(PurchaseTest, RewardsByNameAreGrantedAndReported) {
    calls.clear();
    me().toolModel.claimTools(
        {{RewardName::energy, 3}, {RewardName::gift, 1}, {RewardName::limitrearrange, 2}, {RewardName::coin2, 5}},
        EventId{9});
    EXPECT_EQ(me().energy.getTime(), "02:00:00");
    EXPECT_EQ(me().boosters.getLimitToolNum(ToolType::rearrange), 2);
    // ElementsAre asks for exactly these two calls: the tool and the coins are reported, the
    // energy and the gift are not. The event id 9 is passed on as the type.
    EXPECT_THAT(calls, ElementsAre(HasSubstr(R"(sendItemGet {"itemId":201,"number":2,"type":9)"),
                                   HasSubstr(R"(sendCurrencyGet {"itemId":2,"number":5,"type":9)")));
}

TEST_F(PurchaseTest, TheCalendarPaysEachDayOnceAndNeverReturns) {
    CalendarInfo& pass = me().getCalendarInfo();
    EXPECT_FALSE(pass.claim());
    store().buyCalendar();
    step();
    EXPECT_TRUE(pass.claim());
    EXPECT_FALSE(pass.claim());
    EXPECT_EQ(me().wallet.getDiamond(), 25);

    // With the purchase on day 1, midnight starts day 2 and the further day makes it day 3.
    // Setting the clock back to day 2 pays nothing, though that day was missed. 28 days on is day
    // 30, the last, with one day remaining.
    waitUntilMidnight();
    wait(kDay);
    EXPECT_TRUE(pass.claim());
    EXPECT_EQ(me().wallet.getCoin(), 2500);
    wait(-kDay);
    EXPECT_FALSE(pass.claim());

    wait(28 * kDay);
    EXPECT_EQ(pass.getRemainTime(), kDay);
    EXPECT_TRUE(pass.claim());
    // Even when the server announces the calendar pack again, a pass that has run its course is
    // not offered anew.
    announcePacks(pack(FestivalType::calendar, 0));
    EXPECT_FALSE(pass.isCalendarShow());
}

TEST_F(PurchaseTest, DamagedStoreRecordsStayUsable) {
    // The list of states is too short and holds an odd value, and the type is a string where a
    // number belongs. The day that can be read is kept, and the offer starts at row 1.
    load(R"({"calendarInfo": {"_hasBuy": true, "_curDay": 4, "_state": [1, 7]}, "superPackInfo": {"_type": "9"}})");
    EXPECT_EQ(me().getCalendarInfo().getCurDay(), 4);
    EXPECT_FALSE(me().getCalendarInfo().hasClaimed(1));
    EXPECT_EQ(services().marketModel.getOffer(FestivalType::superPack)->row, 1);
}

}  // namespace
}  // namespace player
