/*
 * Buys from the newbie pack, the pack posters and the diamond shop, and compares what the screen
 * promises with what the save file receives. `everyOffer` lists the ways to open each row, so one
 * test body serves all sellers. The pictured amounts are read before the purchase, because the
 * seller closes afterwards, and the saved ones straight after the store's answer. The last test
 * swaps the store for a counter, to see that a closing seller takes no second order.
 */
#include "harness/saved_profile.h"
#include "player/store/superpack_info.h"
#include "screens/store/store_fixture.h"
#include "ui/controls/node_button.h"
#include "ui/kit/icons.h"

namespace screens {
namespace {

using core::ToolType;
using player::ActivityPosterType;
using player::FestivalType;
using Amounts = std::map<ToolType, int>;

/// A way to one row of one seller.
struct Offer {
    std::string name;
    // Also the way to find the row: its text is looked up on the screen and tapped, so it has to
    // be the price as shown.
    player::Cents price;
    std::function<void()> open;
};

/// The numbers written under `node`, leaving out prices and percentages.
int sumOfAmounts(engine::Node& node) {
    int sum = 0;
    for (std::string words : harness::shownTexts(node)) {
        // The sign takes more than one byte in UTF-8, so its own length is erased and not a single
        // character.
        if (words.starts_with("×")) words.erase(0, std::string_view("×").size());
        // "+7" counts as 7, since stoi takes a leading plus, while "$4.99" and "15%" hold other
        // characters and are left out. Empty text would pass the character test and make stoi
        // throw, hence the second condition.
        if (words.find_first_not_of("+0123456789") == words.npos && !words.empty()) sum += std::stoi(words);
    }
    return sum;
}

class SellersTest : public StoreTest {
protected:
    std::vector<Offer> everyOffer() {
        std::vector<Offer> offers{{"newbie", 499, [] { hub().addLayerNewbiePack(); }}};
        for (const player::PackConfig& pack : player::packConfigs()) {
            // The closure refers to the row in the table instead of copying it, so the table has
            // to outlive the offers.
            offers.push_back({fmt::format("pack {} row {}", core::toInt(pack.pack), pack.row), pack.cost,
                              [this, &pack] { openPoster(pack.pack, pack.row); }});
        }
        // Plain prices come before the sale, because an announced sale is not withdrawn between
        // offers. It also makes the last offer one with a bonus.
        for (const int percent : {0, 15}) {
            for (const player::DiamondPack& pack : player::diamondConfig) {
                offers.push_back({fmt::format("{} at {} %", pack.itemId, percent), pack.cost, [this, percent] {
                                      if (percent > 0) playtest::announceSale(game, percent);
                                      hub().addLayerShop(ui::ShopKind::diamonds);
                                  }});
            }
        }
        return offers;
    }

    void openPoster(FestivalType pack, int row) {
        playtest::announcePacks(game, {pack}, row);
        profile().getSuperPackInfo().setSuperPackEnable();
        // Poster types are walked by number from 1 to `dungeon`; one numbered beyond that would
        // not be found, and its pack would open nothing.
        for (int type = 1; type <= core::toInt(ActivityPosterType::dungeon); ++type) {
            if (player::packOf(ActivityPosterType{type}) == pack) hub().addLayerPoster(ActivityPosterType{type});
        }
    }

    /// Read off the screen: a poster's bubbles, or the shop's row with that price.
    Amounts picturedGoods(player::Cents price) {
        if (game.findTag(frame::LayerTag::layerDiamondShop)) {
            // The label lies somewhere inside the button, so the loop climbs to the button, whose
            // parent is the row that also holds the amounts.
            engine::Node* button = game.findLabel(ui::priceText(price));
            while (!dynamic_cast<ui::NodeButton*>(button)) button = button->parent();
            return {{ToolType::diamond, sumOfAmounts(*button->parent())}};
        }
        using enum player::RewardName;
        Amounts goods;
        for (const auto name : {diamond, coin2, forceremove, arrowsetting, rearrange, moveadd5, energy5, energy30}) {
            // Goods without a picture on the screen get no entry, and the amount is taken from the
            // texts that share the picture's parent.
            if (const engine::Sprite* item = game.findPicture(ui::pictureOf(name))) {
                goods[player::toolTypeOf(name).value()] = sumOfAmounts(*item->parent());
            }
        }
        return goods;
    }

    Amounts goodsInSaveFile() {
        const auto user = harness::savedProfile(game.host());

        Amounts goods{{ToolType::diamond, user["diamond"].integerOr(0)}, {ToolType::coin, user["coin"].integerOr(0)}};
        int type = 0;
        // The saved list has no keys: its first count belongs to tool type 1, the next to type 2,
        // and so on. The energy bag below is keyed by the type's number instead.
        for (const auto& count : user["tool"]["data"].items(6)) goods[ToolType{++type}] = count.integerOr(0);
        for (const auto& [bagType, bag] : user["energyBag"].members(3)) {
            goods[ToolType{std::stoi(bagType)}] = bag["num"].integerOr(0);
        }
        // Zero counts are dropped because the pictured goods have no entry for what is not shown,
        // and the two maps are compared whole.
        std::erase_if(goods, [](const auto& entry) { return entry.second == 0; });
        return goods;
    }
};

TEST_F(SellersTest, EveryRowPutsExactlyThePicturedGoodsIntoTheSaveFileBeforeTheNextFrame) {
    for (const Offer& offer : everyOffer()) {
        SCOPED_TRACE(offer.name);
        // The save file is compared as a total, so whatever the previous offer granted has to be
        // wiped first.
        profile().initNewUserData();
        offer.open();
        settle();
        const Amounts pictured = picturedGoods(offer.price);
        // Keeps the comparison below from passing on two empty maps when nothing was recognised on
        // the screen.
        ASSERT_GT(pictured.at(ToolType::diamond), 0);

        tapLabel(ui::priceText(offer.price));
        auto& box = game.waitFor<desktop::BillingBox>();
        EXPECT_TRUE(harness::findLabel(box, ui::priceText(offer.price)));
        confirmPurchase();
        // The goods must be saved as soon as the callback has run, so the file is read before
        // `settle` lets any frame pass.
        game.frame().deliverCallbacks();
        EXPECT_EQ(goodsInSaveFile(), pictured);
        settle();
        EXPECT_FALSE(hub().getLayerGray());
    }
}

TEST_F(SellersTest, TheNewbiePackPicturesTheUnlimitedEnergyThatItGrants) {
    for (const bool offerIsOpen : {false, true}) {
        SCOPED_TRACE(offerIsOpen ? "during the server's offer" : "without it");
        profile().initNewUserData();
        // Doubled braces are fmt's escape for single ones, so the reply reads {"buy2immortal":
        // {"open": true}} or the same with false.
        const auto reply = fmt::format(R"({{"buy2immortal": {{"open": {}}}}})", offerIsOpen);
        player().calendar.updateSettings(core::JsonReader::parse(reply));
        hub().addLayerNewbiePack();
        settle();
        const std::vector<std::string> pictured = harness::shownTexts(*game.findPicture(res::UNLIMIT)->parent());

        tapLabel(ui::priceText(player::newbiePack.cost));
        confirmPurchase();
        game.frame().deliverCallbacks();
        // The period as granted, which no clock moves, rather than the countdown that runs from it.
        const core::Seconds granted = harness::savedProfile(game.host())["unlimitDuration"].integerOr(0);
        // Whole hours are checked first, as the division in the next check would hide a remainder:
        // 7200 seconds give "2 h", but so would 7300.
        EXPECT_EQ(granted % core::kHour, 0) << granted;
        EXPECT_THAT(pictured, testing::ElementsAre(fmt::format("{} h", granted / core::kHour)));
        settle();
    }
}

TEST_F(SellersTest, ASecondTapOnAClosingSellerStartsNoSecondPurchase) {
    int purchases = 0;
    // The counter takes the place of the store's purchase call and sends no answer, so no goods
    // arrive and a repeated order shows in the count.
    game.frame().bridge.define(platform::bridge_class::PurchaseHelper, "purchaseItem",
                               [&](const std::string&, const std::string&) { ++purchases; });
    const std::vector<Offer> offers = everyOffer();
    for (const Offer& offer : {offers.front(), offers[1], offers.back()}) {
        SCOPED_TRACE(offer.name);
        purchases = 0;
        offer.open();
        settle();
        tapLabel(ui::priceText(offer.price));
        game.runUntil([&] { return purchases > 0; });
        // `tapLabel` throws when the price is gone, so this tap is known to meet a seller that is
        // still on the screen.
        tapLabel(ui::priceText(offer.price));
        settle();
        EXPECT_EQ(purchases, 1);
    }
}

}  // namespace
}  // namespace screens
