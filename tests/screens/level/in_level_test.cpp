/*
 * Plays the level screens in the moments around a level: running out of moves, pausing,
 * restarting, quitting and buying boosters. Most tests open a level through the driver, act on the
 * popups and then compare the wallet, the boosters, the progress or the list of other screens that
 * were asked for. Two of them tap a paying button twice within a fraction of a second, to see that
 * it charges once.
 */
#include "engine/audio/audio.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "screens/level/level_fixture.h"
#include "screens/level/offers/layer_buy.h"
#include "screens/level/offers/layer_end_buy.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"

namespace screens {
namespace {

using board::Phase;
using core::ToolType;
using testing::ElementsAre;

constexpr int kLevel = 20;

class InLevel : public LevelScreens {
protected:
    InLevel() { profile().progress.setCurLevel(kLevel); }

    // Adds the difference, which is negative when diamonds are to go: from 100 to 24 it adds -76.
    static void setDiamonds(int count) { profile().wallet.addDiamond(count - profile().wallet.getDiamond()); }

    /// Plays a level of one move, which cannot be won.
    void runOutOfMoves() {
        // Works on a copy of the record, so the shared level stays as it was; 999 cats cannot be
        // collected in its single move.
        board::LevelConfig record = *ui::services().player.levels.findRecord(kLevel);
        record.move = 1;
        record.target = {{core::Obs::cat, 999}};
        driver.open(std::move(*board::GameModel::create({record}, {})));
        driver.playToEnd();
        game.waitFor<LayerEndBuy>();
        game.run(kSettled);
    }
    void pause() { back(); }
    void quit() {
        pause();
        tapText(res::text::quit);
        tapText(res::text::quit);
    }
};

TEST_F(InLevel, FiveMovesArePaidOnceAndOnlyWhenTheDiamondsAreThere) {
    // One short of the 25 for five moves and also short of the 50 for a skip, so both buttons lead
    // to the diamond shop.
    setDiamonds(24);
    runOutOfMoves();
    tapText(res::text::endbuy_use);
    tapText(res::text::endbuy_skip);
    EXPECT_THAT(opened, ElementsAre("diamonds", "diamonds"));

    setDiamonds(100);
    hub().endBuyResumeCounting();
    game.tapText(res::text::endbuy_use);
    // Shorter than kSettled, so the second tap comes before the popup has had time to go; 75 left
    // means one payment of 25.
    game.run(0.22);
    tapText(res::text::endbuy_use);
    EXPECT_EQ(profile().wallet.getDiamond(), 75);
    EXPECT_EQ(model().getMoveCount(), 5);
    EXPECT_TRUE(reach(Phase::playersTurn));
}

TEST_F(InLevel, AnOwnedBoosterPaysInPlaceOfDiamonds) {
    setDiamonds(100);
    profile().boosters.addTool(ToolType::moveadd5, 1 - profile().boosters.getTool(ToolType::moveadd5));
    runOutOfMoves();
    EXPECT_EQ(game.findLabel("25"), nullptr);
    tapText(res::text::endbuy_use);
    EXPECT_EQ(profile().wallet.getDiamond(), 100);
    EXPECT_EQ(profile().boosters.getTool(ToolType::moveadd5), 0);
    EXPECT_EQ(model().getMoveCount(), 5);
}

TEST_F(InLevel, AChristmasLevelGoesOnForDiamondsAloneAndCannotBeSkipped) {
    setDiamonds(20);
    // The booster is there to be ignored: the level still takes diamonds, 20 down to 5.
    profile().boosters.addTool(ToolType::moveadd5, 1);
    profile().getChristmasInfo().guideFinish();
    driver.open(2001);
    driver.playToEnd();
    game.waitFor<LayerEndBuy>(20);
    game.run(kSettled);
    EXPECT_EQ(game.findText(res::text::endbuy_skip), nullptr);
    tapText(res::text::buy);
    EXPECT_EQ(profile().wallet.getDiamond(), 5);
    EXPECT_TRUE(reach(Phase::playersTurn));
}

TEST_F(InLevel, ASkipWinsTheLevel) {
    setDiamonds(50);
    runOutOfMoves();
    tapText(res::text::endbuy_skip);
    game.waitFor<LayerEndVictory>();
    game.run(kSettled);
    EXPECT_EQ(profile().wallet.getDiamond(), 0);
    EXPECT_EQ(profile().progress.levelInfo(kLevel).starNum, 3);
    EXPECT_EQ(profile().progress.getCurLevel(), kLevel + 1);
}

TEST_F(InLevel, DecliningLosesAndARetryThatIsClosedLeadsToTheMap) {
    runOutOfMoves();
    back();
    // The same layer shows victory and failure, so the text below tells which it is.
    game.waitFor<LayerEndVictory>();
    game.run(kSettled);
    EXPECT_NE(game.findText(res::text::failed), nullptr);
    tapText(res::text::retry);
    EXPECT_EQ(game.waitFor<LayerStart>().getLevel(), kLevel);
    back();
    EXPECT_THAT(opened, ElementsAre("map"));
    EXPECT_EQ(profile().progress.getCurLevel(), kLevel);
}

TEST_F(InLevel, ARestartThatIsClosedGoesOnWithTheLevel) {
    driver.open(kLevel);
    // A handle becomes false once its node is destroyed. It holds after the closed restart, as the
    // level was left alone, and not after the replay, which builds a new display.
    const engine::Handle<engine::Node> display = hub().getLayerBackground();
    pause();
    game.tapText(res::text::restart);
    game.run(0.22);
    tapText(res::text::quit);  // Too late: the popup is closing.
    game.waitFor<LayerStart>();
    back();
    EXPECT_TRUE(display);
    EXPECT_EQ(hub().getLayerGray(), nullptr);

    pause();
    tapText(res::text::restart);
    tapText(res::text::play);
    EXPECT_FALSE(display);
    EXPECT_TRUE(reach(Phase::playersTurn));
    EXPECT_EQ(profile().energy.getHeart(), 25);
}

TEST_F(InLevel, QuittingLeadsToWhereTheLevelCameFrom) {
    for (const int level : {kLevel - 1, 1001, 2001}) {
        driver.open(level);
        quit();
    }
    profile().getCopyInfo().setChallenge(true);
    driver.open(kLevel);
    pause();
    EXPECT_EQ(game.findText(res::text::restart), nullptr);
    back();
    quit();
    EXPECT_THAT(opened, ElementsAre("map", "fish", "christmas", "copy"));
    // Still the ordinary level quit first: the later ones do not move the map.
    EXPECT_EQ(ui::services().mapChangeModel.getLocateLevel(), kLevel - 1);
    EXPECT_FALSE(profile().getCopyInfo().isPlaying());
}

TEST_F(InLevel, ThreeBoostersArePaidOnceAndArriveEvenIfTheSceneGoes) {
    const int owned = profile().boosters.getTool(ToolType::rearrange);
    // One short of the price of 40, which 80 would cover twice, so 40 left means that the second
    // tap was not charged.
    setDiamonds(39);
    hub().addLayerBuy(ToolType::rearrange);
    game.run(kSettled);
    tapText(res::text::buy);
    EXPECT_THAT(opened, ElementsAre("diamonds"));

    setDiamonds(80);
    for (int tap = 0; tap < 2; ++tap) {
        game.tapText(res::text::buy);
        game.run(0.2);
    }
    // The buying popup goes with its scene, so the boosters must not depend on it to arrive.
    game.director().replaceScene();
    game.step();
    EXPECT_EQ(profile().wallet.getDiamond(), 40);
    EXPECT_EQ(profile().boosters.getTool(ToolType::rearrange), owned + 3);

    hub().addLayerBuy(ToolType::lock);
    EXPECT_EQ(game.scene().childCount(), 0);
}

TEST_F(InLevel, TheDeerCallBackOnceWhenMusicAndScreenAreBack) {
    ui::services().audioManager.playAudioByKey(core::AudioType::dungeon);
    ui::services().audioManager.pauseBgm();
    int calls = 0;
    hub().addLayerDeer([&calls] {
        // Counted because the checks inside would go unnoticed if the callback never ran.
        ++calls;
        EXPECT_TRUE(engine::audio().isMusicPlaying());
        EXPECT_EQ(hub().getLayerGray(), nullptr);
    });
    game.run(7.3);
    EXPECT_EQ(calls, 0);
    game.run(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace screens
