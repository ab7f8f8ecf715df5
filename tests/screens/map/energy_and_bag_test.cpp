/*
 * Covers the energy popup, the popup for buying energy bags and the baggage. Bags are used,
 * bought, asked for or refused, and the checks compare the shown counts with the profile. Two taps
 * in quick succession test that a flight or a closing popup takes no second bag and no second
 * payment. The remaining tests look at the dimmer under stacked popups and at entries that run out
 * or expire.
 */
#include <algorithm>

#include "engine/events/input.h"
#include "meta_fixture.h"
#include "screens/map/bag/desc_sprite.h"
#include "screens/map/energy/layer_energy.h"
#include "screens/map/energy/layer_energy_buy.h"
#include "ui/popup/layer_grey.h"
#include "ui/tips/layer_tip.h"

namespace screens {
namespace {

using core::ToolType;
using testing::ElementsAre;
using Hub = ui::CustomManager;

TEST_F(MetaScreens, ABagRefillsPastFullAndIsThenRefused) {
    // Takes five of thirty, since a bag is refused when the energy is full.
    profile().energy.costEnergy();
    profile().energyBags.addEnergyBag(ToolType::energy30, 2);
    open(&Hub::addLayerEnergy);
    ASSERT_TRUE(game.findLabel("25/30"));

    // Waits only until the button is released, so the next tap falls into the flight. One bag of
    // 30 is used: 25 + 30 = 55, and one of the two is left.
    tapPicture(res::ENERGY30, kReleased);
    tapPicture(res::ENERGY30);
    EXPECT_TRUE(game.findLabel("55/30"));
    EXPECT_FALSE(game.find<ui::LayerTip>()) << "the second tap came during the flight";

    tapPicture(res::ENERGY30);
    EXPECT_TRUE(game.find<ui::LayerTip>());
    EXPECT_EQ(bags(ToolType::energy30), 1);
}

TEST_F(MetaScreens, UnlimitedEnergyHidesTheCountAndKeepsTheBags) {
    profile().energy.costEnergy();
    // Takes precedence over the 25 that are left: the count is hidden, and a tap uses up no bag.
    profile().energy.setUnlimit(core::kHour);
    profile().energyBags.addEnergyBag(ToolType::energy5, 1);
    open(&Hub::addLayerEnergy);
    EXPECT_FALSE(game.findLabel("25/30"));
    tapPicture(res::ENERGY5);
    EXPECT_EQ(bags(ToolType::energy5), 1);
}

TEST_F(MetaScreens, MissingBagsAreAskedForOrBoughtOnce) {
    // Three big bags cost 75, so 70 diamonds are five short.
    profile().wallet.addDiamond(70 - diamonds());
    open(&Hub::addLayerEnergy);
    // A missing small bag is asked for from friends, while a missing big one opens the popup for
    // buying.
    tapPicture(res::ENERGY1);
    tapPicture(res::ENERGY30);
    // The search is limited to the panel because the energy popup underneath has plus buttons of
    // its own.
    engine::Node& panel = *harness::find<ui::Panel>(*game.find<LayerEnergyBuy>());
    // The popup begins with one bag, so two more make three.
    for (int more = 0; more < 2; ++more) {
        game.tap(*harness::findPicture(panel, res::ROUND_PLUS));
        game.run(kSettled);
    }
    tapText(res::text::buy);
    EXPECT_THAT(opened, ElementsAre("ask", "shop"));
    EXPECT_EQ(diamonds(), 70);

    profile().wallet.addDiamond(100);
    tapText(res::text::buy, kReleased);
    // Falls into the closing of the popup and must not pay again: 170 - 75 leaves 95 diamonds and
    // three bags.
    tapText(res::text::buy);
    EXPECT_EQ(diamonds(), 95);
    EXPECT_EQ(bags(ToolType::energy30), 3);
    EXPECT_FALSE(game.find<LayerEnergyBuy>());
    EXPECT_TRUE(game.findLabel("3")) << "the bag's count";
}

TEST_F(MetaScreens, BagsTappedWhileThePopupClosesKeepTheDimmerUnderTheNewest) {
    open(&Hub::addLayerEnergy);
    engine::Node& bigBag = *game.findPicture(res::ENERGY30)->parent();
    // Read before the popup closes, so that the finger is lifted exactly where it went down.
    const engine::Vec2 plus = harness::findPicture(bigBag, res::ROUND_PLUS)->worldBox().center();
    // A thumb rests on the big bag's plus, the back key closes the popup, and during its close a bag is tapped and
    // the thumb lifts: two purchases open over a popup that is still leaving.
    game.input().touchDown(plus, 1);
    game.back();
    game.tapPicture(res::ENERGY5);
    game.input().touchUp(plus, 1);
    game.run(kSettled);

    const std::vector<LayerEnergyBuy*> buys = game.findAll<LayerEnergyBuy>();
    ASSERT_EQ(buys.size(), 2U);
    // The order in which the popups are found is not relied on; the larger z-order marks the newer
    // one.
    const int older = std::min(buys[0]->zOrder(), buys[1]->zOrder());
    const int newer = std::max(buys[0]->zOrder(), buys[1]->zOrder());
    EXPECT_FALSE(game.find<LayerEnergy>());
    EXPECT_EQ(hub().getLayerGray()->zOrder(), newer - 1);
    back();
    // With the newest gone, the dimmer has to move below the one that remains, or it would cover
    // it.
    EXPECT_LT(hub().getLayerGray()->zOrder(), older);
    back();
    EXPECT_FALSE(hub().getLayerGray());
}

TEST_F(MetaScreens, BuyingNoBagsJustCloses) {
    const int before = diamonds();
    open(&Hub::addLayerEnergyBuy, ToolType::energy5);
    tapPicture(res::ROUND_MINUS);
    // The first tap brings the count from one to zero, and the second must not take it below.
    tapPicture(res::ROUND_MINUS);
    tapText(res::text::buy);
    EXPECT_FALSE(hub().getLayerGray());
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(bags(ToolType::energy5), 0);
}

TEST_F(MetaScreens, TheBubbleOfAnEnergyBagStaysUntilTheLastIsUsed) {
    // Three times five leaves 15, low enough for both bags: 15 + 5 + 5 = 25.
    for (int level = 0; level < 3; ++level) profile().energy.costEnergy();
    profile().energyBags.addEnergyBag(ToolType::energy5, 2);
    open(&Hub::addLayerBaggage);
    const engine::Vec2 cell = game.findPicture(res::ENERGY5)->worldPosition();
    // A short pull over the cell is a scroll and must not open the bubble.
    game.drag(cell, cell + engine::Vec2{0, 12});
    game.run(kSettled);
    EXPECT_FALSE(game.find<DescSprite>());

    tapPicture(res::ENERGY5);
    tapText(res::text::bag_use);
    EXPECT_TRUE(game.find<DescSprite>());
    tapText(res::text::bag_use);
    EXPECT_FALSE(game.find<DescSprite>());
    EXPECT_FALSE(game.findPicture(res::ENERGY5));
    EXPECT_EQ(profile().energy.getHeart(), 25);
}

TEST_F(MetaScreens, ACountKeptPastWhatItsBadgeShowsIsShownAsTheMost) {
    profile().energyBags.addEnergyBag(ToolType::energy5, 1500);
    profile().boosters.addTool(ToolType::rearrange, 1000);
    open(&Hub::addLayerBaggage);
    // 1500 bags and 1000 boosters both read as 999, hence two labels. The profile keeps the true
    // number.
    EXPECT_EQ(std::ranges::count(game.shownTexts(), std::string("×999")), 2);
    EXPECT_EQ(bags(ToolType::energy5), 1500);
}

TEST_F(MetaScreens, TheBagShowsTwentyEntriesAndDropsWhatExpires) {
    // Twenty limited boosters fill all the places, so the energy bag is left out until they
    // expire.
    profile().boosters.pushLimitTool(ToolType::rearrange, 20);
    profile().energyBags.addEnergyBag(ToolType::energy1, 1);
    open(&Hub::addLayerBaggage);
    EXPECT_FALSE(game.findPicture(res::ENERGY1));
    // A point on one of the limited entries. Its bubble has to go together with the entry when the
    // day is over.
    game.tap(game.scene().contentSize().center() + engine::Vec2{50, 60});
    ASSERT_TRUE(game.find<DescSprite>());

    game.clock().advance(core::kDay);
    game.step();
    EXPECT_FALSE(game.find<DescSprite>());
    EXPECT_FALSE(game.findPicture(res::LIMIT));
    EXPECT_TRUE(game.findPicture(res::ENERGY1));
}

}  // namespace
}  // namespace screens
