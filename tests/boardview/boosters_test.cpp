/*
 * Plays the boosters of a running level by touch and checks the aim, the dimming, the stock and
 * the screens that follow. Tests that need tools stock the profile before opening a level, then
 * tap tools and cells and let the level settle before they read the result. The fixture's helpers
 * look at the live scene and profile, so most of them need an open level.
 */
#include "board/grid/grid.h"
#include "board/input/game_controller.h"
#include "board/level/level_manager.h"
#include "boardview/hud/bottle_sprite.h"
#include "boardview/hud/raging_ox_sprite.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/level_fixture.h"
#include "boardview/view/logic_layer.h"
#include "engine/events/input.h"
#include "res/hud.h"
#include "ui/hub/screen_makers.h"
#include "ui/tips/layer_send_info.h"

namespace boardview {
namespace {

using board::Aim;
using core::ToolType;

class Boosters : public LevelFixture {
protected:
    ToolSprite& slot(ToolType type) const {
        // The result of the search is dereferenced unchecked, so the level must be open and have a
        // slot for this type.
        return *game.find<ToolSprite>([type](const ToolSprite& tool) { return tool.getToolType() == type; });
    }
    Aim aim() const { return level.model().getGameController().getAim(); }
    // An equal z order already counts as raised.
    bool boardIsRaised() const { return level.scene().getLogicLayer()->zOrder() >= display().zOrder(); }
    static player::Boosters& stock() { return profile().boosters; }
    // Adds the difference to what is there, which may be negative: going from 5 to 2 adds -3.
    static void setStock(ToolType type, int count) { stock().addTool(type, count - stock().getTool(type)); }
};

TEST_F(Boosters, AnAimDimsTheDisplayUntilItIsSpentOrDropped) {
    setStock(ToolType::forceremove, 2);
    setStock(ToolType::arrowsetting, 1);
    open(samples::kRagingOx);

    level.tapTool(ToolType::forceremove);
    EXPECT_TRUE(hub().getToolGray() && boardIsRaised());
    // Tapping a second tool moves the aim over to it. The first is not spent, as the counts at the
    // end show.
    level.tapTool(ToolType::arrowsetting);
    EXPECT_EQ(aim(), Aim::arrowsetting);
    // Drops the aim without using up the tool: the only arrowsetting in stock is still there for
    // the next tap.
    game.input().tap({5, 200});
    EXPECT_FALSE(hub().getToolGray() || boardIsRaised());

    level.tapTool(ToolType::arrowsetting);
    level.tapCell({0, 2});
    EXPECT_TRUE(level.model().getGrid().getObjInfo({0, 2}).isSpecial());
    level.tapTool(ToolType::forceremove);
    level.tapCell({6, 6});
    level.settle();
    EXPECT_FALSE(hub().getToolGray() || boardIsRaised());
    EXPECT_EQ(stock().getTool(ToolType::forceremove), 1);
    EXPECT_EQ(stock().getTool(ToolType::arrowsetting), 0);
    EXPECT_EQ(profile().tasks.getTask(player::TaskKind::useForceRemove)->count, 1);
}

TEST_F(Boosters, FreeUsesGoFirstThenThoseThatExpireThenTheStockAndThenTheShopOpens) {
    std::vector<ToolType> offered;
    // Notes the request and returns null in place of a shop screen.
    hub().makers().layerBuy = [&offered](ToolType type) {
        offered.push_back(type);
        return nullptr;
    };
    setStock(ToolType::rearrange, 1);
    stock().pushLimitTool(ToolType::rearrange);
    stock().addTempTool(ToolType::rearrange, 1);
    level.open(1001);
    // Opening the level has already taken the temporary tool out of the profile.
    EXPECT_EQ(stock().getTempToolNum(ToolType::rearrange), 0);
    EXPECT_TRUE(displayShows(res::FREEMARK));

    // The slot has a different id for each of the three uses. The stock still reads 1 as each
    // begins, so the first two uses did not draw on it.
    for (const int toolId : {101, 201, 1}) {
        EXPECT_EQ(slot(ToolType::rearrange).getToolId(), toolId);
        EXPECT_EQ(stock().getTool(ToolType::rearrange), 1);
        level.tapTool(ToolType::rearrange);
        level.settle();
    }
    EXPECT_FALSE(displayShows(res::FREEMARK));
    EXPECT_TRUE(offered.empty());
    level.tapTool(ToolType::rearrange);
    EXPECT_THAT(offered, testing::ElementsAre(ToolType::rearrange));

    stock().addTool(ToolType::rearrange, 3);
    // The stock was empty before the three were added, and after this call the slot shows the new
    // count.
    hub().endBuyResumeCounting();
    EXPECT_THAT(harness::shownTexts(slot(ToolType::rearrange)), testing::ElementsAre("3"));
}

TEST_F(Boosters, TheBarTakesNoTouchWhileTheGateIsClosed) {
    setStock(ToolType::rearrange, 1);
    open(samples::kRagingOx);
    ui::services().gates.staticCommonControlOpen = false;
    level.tapTool(ToolType::rearrange);
    // Opened again before the cell is tapped, so only the tap on the tool meets the closed gate.
    ui::services().gates.staticCommonControlOpen = true;
    level.tapCell({3, 3});
    EXPECT_EQ(stock().getTool(ToolType::rearrange), 1);
}

TEST_F(Boosters, TheOxFiresOnlyOnceHisMeterIsFull) {
    open(samples::kRagingOx);
    auto& ox = game.waitFor<RagingOxSprite>();
    // With the meter not yet full, the tap must not set an aim.
    game.tap(ox.worldPosition());
    EXPECT_EQ(aim(), Aim::none);

    matchOxen();
    game.run(2);
    ASSERT_TRUE(ox.isAngry());
    game.tap(ox.worldPosition());
    EXPECT_EQ(aim(), Aim::ragingox);
    // Read after the match has settled, so its points do not count towards the gain checked below.
    const int score = level.model().getCurScore();
    level.tapCell({6, 6});
    level.settle();
    EXPECT_FALSE(ox.isAngry() || hub().getToolGray());
    EXPECT_GT(level.model().getCurScore(), score);
}

TEST_F(Boosters, TheBottleExplainsItselfUntilItIsFullAndItsFloodTakesItsDimmerAway) {
    open(samples::kShoal, playtest::veteranFacts(), board::kFirstFishLevel);
    const Vec2 bottle = game.waitFor<BottleSprite>().worldPosition();
    game.tap(bottle);
    EXPECT_TRUE(game.find<ui::LayerSendInfo>());
    // The explanation has to be gone before the swap is made on the board.
    game.waitUntilGone<ui::LayerSendInfo>();

    level.swap({3, 18}, {4, 18});
    // Waits up to 30 seconds for the bottle to reach level 1, the point from which a tap starts
    // the flood instead of the explanation.
    ASSERT_TRUE(game.runUntil([this] { return level.model().getBottleLevel() >= 1; }, 30));
    level.settle();
    game.tap(bottle);
    EXPECT_TRUE(game.runUntil([] { return hub().getLayerGray(); }));
    level.settle();
    EXPECT_FALSE(hub().getLayerGray());
}

}  // namespace

}  // namespace boardview
