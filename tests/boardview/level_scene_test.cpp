/*
 * Runs whole level scenes and checks what surrounds the board: the background, end screens,
 * leftover nodes, eggs, pauses, the deer tip and a failed load. Most tests open a sample, play
 * through the driver and give the scene time before they read the display, the profile or the
 * model. Where only the opening of a screen matters, its maker in the hub is replaced by a
 * function that takes a note and returns null.
 */
#include "board/level/level_manager.h"
#include "boardview/hud/target_sprite.h"
#include "boardview/level_fixture.h"
#include "boardview/view/logic_layer.h"
#include "engine/events/events.h"
#include "engine/events/input.h"
#include "engine/runtime/director.h"
#include "harness/failure.h"
#include "player/events/christmas_info.h"
#include "player/events/easter_info.h"
#include "res/hud.h"
#include "ui/hub/screen_makers.h"
#include "ui/tips/layer_send_info.h"

namespace boardview {
namespace {

using board::LevelMode;
using testing::Contains;

using LevelScene = LevelFixture;

// Each picture covers 15 levels and there are eight in the cycle: level 120 is the last of the
// eighth, and 121 starts again with the first. The fish and christmas modes have pictures of their
// own.
TEST(BackPicture, FollowsTheEventOrElseTheMapPage) {
    EXPECT_EQ(getBackPicture(15, LevelMode::normal), res::BACKGROUND1);
    EXPECT_EQ(getBackPicture(16, LevelMode::normal), res::BACKGROUND2);
    EXPECT_EQ(getBackPicture(120, LevelMode::normal), res::BACKGROUND8);
    EXPECT_EQ(getBackPicture(121, LevelMode::normal), res::BACKGROUND1);
    EXPECT_EQ(getBackPicture(1001, LevelMode::fish), res::BACKGROUND0);
    EXPECT_EQ(getBackPicture(2001, LevelMode::christmas), res::BACKGROUND9);
}

TEST_F(LevelScene, AWonLevelShowsItsScoreAndOpensTheEndScreenThatFits) {
    std::vector<std::string> opened;
    const auto spy = [&opened](std::string name) {
        // The name is captured by value, because the inner function is called long after spy has
        // returned. The list is shared by reference, so it collects the calls of both makers in
        // order.
        return [&opened, name](const board::LevelResult& result) {
            opened.push_back(result.victory ? name : "lost");
            return nullptr;
        };
    };
    hub().makers().layerEndVictory = spy("main");
    hub().makers().layerCopyEnd = spy("copy");
    // The plain level comes first and the copy challenge second, which gives the order expected at
    // the end.
    for (const bool copyChallenge : {false, true}) {
        board::LevelFacts facts = playtest::veteranFacts();
        facts.copyChallenge = copyChallenge;
        open(samples::kEasyWin, facts);
        matchOxen();
        EXPECT_TRUE(game.waitFor<TargetSprite>().isChecked());
        EXPECT_THAT(harness::shownTexts(display()), Contains(std::to_string(level.model().getCurScore())));
        EXPECT_FALSE(level.scene().getLogicLayer()->isVisible());
        EXPECT_TRUE(engine::events().isEnabled());
    }
    EXPECT_THAT(opened, testing::ElementsAre("main", "copy"));
}

TEST_F(LevelScene, TheDisplayIsBackToItsOwnNodesAfterTheBusiestMove) {
    open(samples::kCombinations);
    const auto passing = [this] { return display().childCount(); };
    // Counted before the swap, as the measure for both later comparisons.
    const std::size_t atRest = passing();
    level.swap({3, 1}, {4, 1});
    game.run(1.7);
    EXPECT_GT(passing(), atRest);
    level.settle();
    // Gives effects that outlast the settling time to remove their nodes.
    game.run(2);
    EXPECT_EQ(passing(), atRest);
}

TEST_F(LevelScene, LeavingInMidCascadeLeavesTheNextLevelPlayable) {
    // Each round opens a level over the one that the previous round left at a different moment of
    // its cascade. Events must be off at that moment, which shows that the move was still running.
    for (const double seconds : {0.1, 1.0, 1.5, 2.05}) {
        open(samples::kCombinations);
        level.swap({3, 1}, {4, 1});
        game.run(seconds);
        EXPECT_FALSE(engine::events().isEnabled());
    }
    // The last round is left without a new level, so events and the gate have to come back by
    // themselves.
    level.scene().clearLayer();
    game.run(1);
    EXPECT_TRUE(engine::events().isEnabled() && ui::services().gates.staticCommonControlOpen);

    open(samples::kRagingOx);
    matchOxen();
    // Only the match just made may count, with nothing carried over from the abandoned levels.
    EXPECT_EQ(level.model().getResult().usedMoves, 1);
}

TEST_F(LevelScene, EggsAreCountedAndCredited) {
    board::LevelFacts facts = playtest::veteranFacts();
    facts.easter = true;
    open(samples::kCombinations, facts);
    level.playToEnd();
    game.run(2);
    const int eggs = level.model().getResult().eggs;
    EXPECT_GT(eggs, 0);
    // The total equals this level's eggs only because the profile starts without any.
    EXPECT_EQ(profile().getEasterInfo().getEggNum(), eggs);
    EXPECT_THAT(harness::shownTexts(*game.find<TargetSprite>()), testing::ElementsAre(std::to_string(eggs)));
}

TEST_F(LevelScene, PauseWaitsForAnAimOrAFingerButTheBackKeyOnlyForAFinger) {
    int pauses = 0;
    hub().makers().layerPause = [&pauses](bool) {
        ++pauses;
        return nullptr;
    };
    profile().boosters.addTool(core::ToolType::forceremove, 1);
    open(samples::kRagingOx);
    game.tapPicture(res::PAUSEGREEN);
    game.run(0.5);
    hub().pauseGame();
    // One pause came from the button and one from the hub.
    EXPECT_EQ(pauses, 2);

    // The finger stays down while the back key is pressed, so that press must not pause.
    game.input().touchDown(level.placeOf({3, 3}));
    game.back();
    game.input().cancelTouches();
    // Now no finger is down but a tool is aimed. The hub's pause is held back and the count stays
    // at 2, while the back key below gets through and makes it 3.
    level.tapTool(core::ToolType::forceremove);
    hub().pauseGame();
    EXPECT_EQ(pauses, 2);
    game.back();
    EXPECT_EQ(pauses, 3);
}

TEST_F(LevelScene, APauseBeforeTheFirstFallHasButtonsThatAnswer) {
    hub().addNewGame(playtest::kPlainLevel);
    // Waits only for the background, so that the back key arrives before the pieces have fallen.
    game.waitFor<BackGround>();
    game.back();
    game.run(1);
    ASSERT_TRUE(hub().getLayerGray());
    EXPECT_TRUE(ui::services().gates.staticCommonControlOpen);
}

TEST_F(LevelScene, TheTipAboutTheDeerIsShownOnceAndATouchClosesIt) {
    constexpr std::string_view kLowBoard = R"(
moves 182312
target hat 10
stars 100 2500 5600
spawn duck 20 dog 20 ox 20 rabbit 20 pig 20

grid
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
)";
    // The loop that follows plays on in small steps until the tip appears. It also stops when the
    // player's turn does not return, and the assertion after it then fails.
    open(kLowBoard, playtest::veteranFacts(), board::kFirstChristmasLevel);
    while (!game.find<ui::LayerSendInfo>() && level.model().getPhase() == board::Phase::playersTurn) level.playToEnd(1);
    ASSERT_TRUE(game.find<ui::LayerSendInfo>());
    EXPECT_TRUE(profile().getChristmasInfo().isGuided());
    game.run(1);
    const std::size_t withTip = display().childCount();
    game.tap(Vec2{300, 200});
    game.waitUntilGone<ui::LayerSendInfo>();
    // At least two nodes must have gone, the tip and its mask. Fewer is allowed, since other
    // passing nodes may have left as well.
    EXPECT_LE(display().childCount(), withTip - 2) << "the mask has stayed";
}

TEST_F(LevelScene, AMissingLevelIsReportedByItsFile) {
    game.director().replaceScene<GameScene>(999);
    // The scene is loaded while the game runs, so the failure is expected from run and not from
    // the call that replaces the scene.
    EXPECT_THAT([this] { game.run(1); },
                testing::ThrowsMessage<harness::Failure>(testing::HasSubstr("levelConfig_999.txt")));
    EXPECT_FALSE(runningModel());
}

}  // namespace

}  // namespace boardview
