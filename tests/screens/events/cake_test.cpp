/*
 * The cake event is played through its screens: a won level gives pieces, pieces are exchanged in
 * batches for materials, and a full recipe is made into a cake that pays its rewards. The tests
 * prepare the player's record directly and then tap through the exchange and the making, comparing
 * record, wallet and screen. Restarts in between show what was saved. The server's clock ends the
 * window, even in the middle of making a cake, and the next window must begin empty.
 */
#include <fmt/core.h>

#include <numeric>

#include "engine/text/label.h"
#include "player/events/cake_info.h"
#include "res/cake.h"
#include "res/map.h"
#include "screens/events/cake/layer_cake_exchange.h"
#include "screens/events/cake/layer_cake_time.h"
#include "screens/events/cake/layer_make_cake.h"
#include "screens/events/event_fixture.h"

namespace screens {
namespace {

using player::CakeInfo;

class CakeEvent : public EventTest {
protected:
    CakeEvent() : EventTest(player::ActivityType::cake) {}

    static CakeInfo& record() { return profile().getCakeInfo(); }
    // Slots count from 1. The pieces of all slots are added up, so a test can ask whether anything
    // was collected without knowing which pieces a level cleared.
    static int collected() {
        int pieces = 0;
        for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) pieces += record().getCollectionByType(slot);
        return pieces;
    }
    static int materials() {
        int held = 0;
        for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) held += record().getMaterialNumByType(slot);
        return held;
    }
    static int coinsOf(const CakeInfo::Cake& cake) {
        // The first coin2 reward decides, and a cake without coins answers 0, so the wallet checks
        // hold for whichever cake is current.
        for (const player::Reward& reward : cake.rewards) {
            if (reward.name == player::RewardName::coin2) return reward.count;
        }
        return 0;
    }

    void openEvent() {
        tapPicture(res::CAKE_ICON);
        ASSERT_TRUE(game.find<LayerCakeTime>());
    }
    /// Every material of the recipe but one flour, and pieces for at least that flour.
    static void gatherAllButOneFlour() {
        const CakeInfo::Cake& cake = record().getCurrentCakeConfig();
        for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) {
            const CakeInfo::Slot& rate = CakeInfo::getExchangeConfig(slot);
            // Slot 1 is the flour, and recipe is indexed from 0. A recipe asking for 3 flour stops
            // at 2 here, and the other slots reach their full number.
            const int wanted = cake.recipe.at(slot - 1) - (slot == 1 ? 1 : 0);
            while (record().getMaterialNumByType(slot) < wanted) {
                // Pieces are added a batch at a time, and just when the slot has too few, so
                // pieces from a level are used first. Every pass makes material, which ends the
                // loop.
                if (!record().isCollectionValid(slot)) record().addCollectionByType(rate.piece, rate.rate);
                record().exchangeCollection(slot);
            }
        }
        const int rate = CakeInfo::getExchangeConfig(1).rate;
        // Flour pieces are topped up to one full batch. The max keeps a slot that already has more
        // from being handed a negative number.
        record().addCollectionByType(core::Obs::carrot, std::max(rate - record().getCollectionByType(1), 0));
    }
    void tapLabel(const std::string& words) {
        const engine::Label* label = game.findLabel(words);
        ASSERT_TRUE(label) << words;
        tap(*label);
    }
};

TEST_F(CakeEvent, LevelsGiveIngredientsAndACakeIsPaidOnceAndTheNextWindowStartsClean) {
    openEvent();
    back();
    EXPECT_TRUE(isMapClear());

    driver.open(16);
    winLevel();
    ASSERT_GT(collected(), 0) << "a won level gives the pieces that it cleared";
    // The pieces must come back from the save file, not from memory.
    restart();

    gatherAllButOneFlour();
    // A copy and not a reference, because making the cake moves the record on to the next one
    // while the old recipe and rewards are still needed below.
    const CakeInfo::Cake cake = record().getCurrentCakeConfig();
    const int rate = CakeInfo::getExchangeConfig(1).rate;
    // There is enough for one exchange but not for two. Without this the second tap below could
    // succeed, and the message about too few pieces would not come.
    ASSERT_LT(record().getCollectionByType(1), 2 * rate);
    const std::string flourShort = fmt::format("{}/{}", cake.recipe[0] - 1, cake.recipe[0]);
    openEvent();
    EXPECT_TRUE(game.findLabel(flourShort));
    EXPECT_TRUE(game.findPicture(res::HAND)) << "a hand shows the way to the first exchange";
    tapText(res::text::cake_get);
    ASSERT_TRUE(game.find<LayerCakeExchange>());
    // The label is worded from the record at the time of each tap. The first exchange lowers the
    // count, so the second call looks for different words than the first.
    tapLabel(fmt::format("{}/{}", record().getCollectionByType(1), rate));
    tapLabel(fmt::format("{}/{}", record().getCollectionByType(1), rate));
    EXPECT_TRUE(game.findText(res::text::cake_not_enough)) << "one batch a tap, and no more than there are";
    game.run(3 * kSettled);
    back();
    EXPECT_FALSE(game.find<LayerCakeExchange>());
    EXPECT_FALSE(game.findLabel(flourShort)) << "the counts are drawn again";

    const int coins = profile().wallet.getCoin();
    const player::CakeType made = record().getCakeType();
    // The remainder is worked out before the cake is made: materials beyond the recipe must stay
    // with the player.
    const int left = materials() - std::accumulate(cake.recipe.begin(), cake.recipe.end(), 0);
    tapText(res::text::cake_make);
    game.waitFor<LayerMakeCake>();
    EXPECT_EQ(profile().wallet.getCoin(), coins + coinsOf(cake));
    EXPECT_EQ(materials(), left);
    game.run(kSettled);
    back();
    ASSERT_TRUE(game.find<LayerMakeCake>()) << "only its button closes the cake made";
    ASSERT_TRUE(game.find<LayerCakeTime>());
    tapText(res::text::ok);
    EXPECT_FALSE(game.find<LayerMakeCake>());
    EXPECT_NE(record().getCakeType(), made) << "the next cake comes";
    EXPECT_FALSE(game.findPicture(res::HAND)) << "only once";

    const player::CakeType next = record().getCakeType();
    // The payment and the change of cake are both in the save file by now, so opening the event
    // again neither pays nor shows the finished cake a second time.
    restart();
    EXPECT_EQ(profile().wallet.getCoin(), coins + coinsOf(cake));
    EXPECT_EQ(record().getCakeType(), next);
    openEvent();
    EXPECT_FALSE(game.find<LayerMakeCake>());

    server.skipPast(activity);
    game.run(kSettled);
    EXPECT_FALSE(game.find<LayerCakeTime>()) << "the popup closes with the window";
    EXPECT_TRUE(isMapClear());
    restart();
    EXPECT_FALSE(game.findPicture(res::CAKE_ICON));

    skipToNextWindow();
    // Pieces and materials both start from nothing in a new window, whatever was left over in the
    // last.
    EXPECT_EQ(collected() + materials(), 0);
    openEvent();
}

TEST_F(CakeEvent, WhileACakeIsMadeNothingElseIsPressedNorClosed) {
    // With diamonds in the wallet, the unchanged balance further down shows that the tap on the
    // change button was not taken.
    setDiamonds(100);
    gatherAllButOneFlour();
    record().exchangeCollection(1);
    ASSERT_TRUE(record().isCakeMakable());
    openEvent();
    const player::CakeType type = record().getCakeType();

    game.tapText(res::text::cake_make);
    // Only 0.3 seconds pass, so the checks fall while the cake is still being made. The shared
    // control gate being shut is what holds the buttons back, and it must open again afterwards.
    game.run(0.3);
    EXPECT_FALSE(ui::services().gates.staticCommonControlOpen);
    tapLabel(fmt::format("x{}", CakeInfo::kChangePrice));
    back();
    EXPECT_EQ(record().getCakeType(), type) << "the cake cannot be changed while it is made";
    EXPECT_EQ(profile().wallet.getDiamond(), 100);
    EXPECT_TRUE(game.find<LayerCakeTime>()->isCloseEnable()) << "the back key waits";

    game.waitFor<LayerMakeCake>();
    EXPECT_TRUE(ui::services().gates.staticCommonControlOpen);
    game.run(kSettled);
    tapText(res::text::ok);
    // The balance is read after the cake has paid, so its rewards don't enter into the comparison
    // with the price.
    const int diamonds = profile().wallet.getDiamond();
    const player::CakeType next = record().getCakeType();
    tapLabel(fmt::format("x{}", CakeInfo::kChangePrice));
    EXPECT_EQ(profile().wallet.getDiamond(), diamonds - CakeInfo::kChangePrice) << "and afterwards it can";
    EXPECT_NE(record().getCakeType(), next);
}

TEST_F(CakeEvent, AWindowThatEndsWhileACakeIsMadeLeavesTheMaterialsAndTheButtonsFree) {
    gatherAllButOneFlour();
    record().exchangeCollection(1);
    const int held = materials();
    openEvent();
    game.tapText(res::text::cake_make);
    game.run(0.3);
    // The window runs out with the making under way. The screen that shut the gate goes away with
    // it, so the gate has to be opened on that path too, or the map's buttons would stay dead.
    server.skipPast(activity);
    game.run(3 * kSettled);
    EXPECT_TRUE(isMapClear());
    EXPECT_FALSE(game.find<LayerMakeCake>());
    EXPECT_TRUE(ui::services().gates.staticCommonControlOpen);
    // A cake that was not finished costs nothing: the materials are what they were before the tap.
    EXPECT_EQ(materials(), held);
}

}  // namespace
}  // namespace screens
