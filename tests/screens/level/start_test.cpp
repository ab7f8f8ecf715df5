/*
 * Follows a level from its start popup to the players' turn: booster slots and their refunds, the
 * energy for the start, the score strip, the cover, the tutorial and the target banner. Several
 * tests act in the middle of an animation, where a tap, the back key or a removal could charge
 * twice or leave the level stuck. The fixture begins with fixed coins and level 20 reached, and
 * two fakes take the place of the map and the score strip. The last tests play the demo board of
 * the tutorials and draw the tips for the cover.
 */
#include "board/grid/grid.h"
#include "board/guide_game_model.h"
#include "board/level/level_manager.h"
#include "frame/ui/base_layer.h"
#include "player/events/adventure_info.h"
#include "playtest/player.h"
#include "screens/level/guide/demo_board.h"
#include "screens/level/guide/layer_guide.h"
#include "screens/level/level_fixture.h"
#include "screens/level/overlays/layer_target.h"
#include "screens/level/start/booster_slot.h"
#include "screens/level/start/layer_start.h"
#include "screens/level/transition/layer_entering.h"

namespace screens {
namespace {

using testing::ElementsAre;

constexpr int kCoins = 20'000;
constexpr int kFullEnergy = 30;

// A map cut down to its layer tag and an empty node as energy icon, which is enough for the energy
// to fly from.
class FakeMap : public frame::BaseLayer, public ui::MapDisplay {
public:
    FakeMap() { setTag(frame::LayerTag::layerMainFrame); }
    std::unique_ptr<engine::Node> createEnergyIcon() override { return std::make_unique<engine::Node>(); }
};

// Does no work of its own and only remembers that its refreshing was stopped.
class FakeStrip : public frame::BaseLayer, public ui::ScoreStrip {
public:
    void refreshBoard() override {}
    void stopRefresh() override { isStopped = true; }
    bool isStopped = false;
};

class Starting : public LevelScreens {
protected:
    Starting() {
        profile().progress.setCurLevel(20);
        // addCoin takes a difference, so this sets the balance to kCoins, from which spent() is
        // measured.
        profile().wallet.addCoin(kCoins - profile().wallet.getCoin());
    }
    void open(int level) {
        hub().addLayerStart(level);
        game.run(kSettled);
    }
    void tapAllSlots() {
        // The slots are collected once, so they have to outlive the taps on their neighbours.
        for (const BoosterSlot* slot : game.findAll<BoosterSlot>()) {
            game.tap(*slot);
            game.run(0.3);
        }
    }
    static int spent() { return kCoins - profile().wallet.getCoin(); }
};

TEST_F(Starting, SlotsOpenWithTheLevelAndClosingRefundsThem) {
    // The total grows as slots open: 5000 at level 10, another 3000 at 12, nothing new at 15 and
    // another 10,000 at 16. Coins go at the tap, and closing the popup gives them all back.
    for (const auto& [level, price] : {std::pair{9, 0}, {10, 5000}, {12, 8000}, {15, 8000}, {16, 18'000}}) {
        open(level);
        tapAllSlots();
        EXPECT_EQ(spent(), price) << level;
        back();
        EXPECT_EQ(spent(), 0) << level;
    }
    EXPECT_EQ(profile().energy.getHeart(), kFullEnergy);
    EXPECT_EQ(game.scene().childCount(), 0);
}

TEST_F(Starting, ChosenBoostersGoIntoTheLevel) {
    overhear("callStatistics");
    open(20);
    tapAllSlots();
    tapText(res::text::play);
    ASSERT_TRUE(reach(board::Phase::playersTurn));
    for (const char* eventId : {"120105", "120101", "120102"}) {
        // Times(1) fails on a missing report as well as on a repeated one.
        EXPECT_THAT(heard, testing::Contains(testing::HasSubstr(eventId)).Times(1));
    }
    EXPECT_EQ(model().getLevel(), 20);
    // One of the boosters adds three moves to those of the level's configuration.
    EXPECT_EQ(model().getMoveCount(), model().getLevelConfig().move + 3);
    EXPECT_EQ(spent(), 18'000);
    EXPECT_EQ(profile().energy.getHeart(), kFullEnergy - 5);
    EXPECT_EQ(profile().getAdvInfo().getOneDayPlay(), 1);
}

TEST_F(Starting, WhatIsShortOpensItsShopAndCostsNothing) {
    // Of 9000 coins, 8000 pay for the two cheaper slots. The remaining 1000 do not cover the
    // third, which opens the coin shop.
    profile().wallet.addCoin(9000 - kCoins);
    while (profile().energy.costEnergy()) continue;
    // The loop above has drained the energy. Four is one short of the five that a start costs, so
    // play opens the energy shop and the four stay.
    profile().energy.addHeart(4);
    open(20);
    tapAllSlots();
    tapText(res::text::play);
    EXPECT_THAT(opened, ElementsAre("coins", "energy"));
    EXPECT_EQ(profile().wallet.getCoin(), 1000);
    EXPECT_EQ(profile().energy.getHeart(), 4);
    EXPECT_TRUE(game.waitFor<LayerStart>().isCloseEnable());
}

TEST_F(Starting, ALevelThatIsNotReachedOnlyGivesTheBoostersBack) {
    // One past the level that the fixture has reached. Play returns the coins, takes no energy and
    // leaves the popup closable.
    open(21);
    tapAllSlots();
    tapText(res::text::play);
    EXPECT_EQ(spent(), 0);
    EXPECT_EQ(profile().energy.getHeart(), kFullEnergy);
    EXPECT_TRUE(game.waitFor<LayerStart>().isCloseEnable());
}

TEST_F(Starting, ThePlayerWhoTapsClosesALevelThatALoginPutOutOfReach) {
    open(20);
    // Lowers the progress under the open popup, as a login with an older state would. The
    // automatic player has to find its way out by closing, since play cannot start this level any
    // more.
    profile().progress.setCurLevel(19);
    playtest::Player player(game);
    player.playUntil([this] { return !game.find<LayerStart>(); });
    EXPECT_EQ(profile().energy.getHeart(), kFullEnergy);
}

TEST_F(Starting, EnergyNeverGoesWithoutALevel) {
    game.scene().add<FakeMap>();
    open(20);
    game.tapText(res::text::play);
    back();  // Before the button has called back.
    EXPECT_EQ(profile().energy.getHeart(), kFullEnergy);
    EXPECT_EQ(boardview::runningLevel(), nullptr);

    open(20);
    game.tapText(res::text::play);
    // By now the energy is paid and on its way. The second tap must not take another five, and the
    // back key must not stop the level that was paid for.
    game.run(0.25);
    game.tapText(res::text::play);
    back();  // While the energy flies.
    EXPECT_EQ(profile().energy.getHeart(), kFullEnergy - 5);
    EXPECT_NE(boardview::runningLevel(), nullptr);
}

TEST_F(Starting, TheScoreStripComesAndGoesWithThePopup) {
    // The hub builds the strip through this maker, so the fake has to be in place before the popup
    // is added.
    hub().makers().layerLeaderBoard = [](bool, bool) { return std::make_unique<FakeStrip>(); };
    hub().addLayerStart(20);
    game.run(0.3);
    back();  // During the entrance, whose end must not bring the strip back.
    EXPECT_EQ(game.scene().childCount(), 0);

    open(20);
    // The reference is read again after play is tapped, so the strip must still be in the scene at
    // that moment.
    const FakeStrip& strip = game.waitFor<FakeStrip>();
    EXPECT_FLOAT_EQ(strip.position().y, ui::ScoreStrip::kDockedY);
    // The strip has to lie above the dimmer, or it would be darkened with the rest.
    EXPECT_GT(strip.zOrder(), game.findTag(frame::LayerTag::layerGrey)->zOrder());
    game.tapText(res::text::play);
    game.run(0.25);
    EXPECT_TRUE(strip.isStopped);
}

TEST_F(Starting, CoverTutorialAndBannerComeInTurn) {
    hub().addLayerStart(1);
    game.run(kSettled);
    game.tapText(res::text::play);
    game.waitFor<LayerEntering>();
    game.waitFor<LayerGuide>();
    // The cover must be gone by the time the tutorial stands.
    EXPECT_EQ(game.find<LayerEntering>(), nullptr);

    game.tap({5, 5});
    game.waitFor<LayerTarget>();
    // The back key does not skip the intro; only the touch that follows does.
    back();
    EXPECT_EQ(model().getPhase(), board::Phase::intro);
    EXPECT_EQ(hub().getLayerGray(), nullptr);
    game.tap({5, 5});
    game.run(0.3);
    EXPECT_NE(model().getPhase(), board::Phase::intro);
}

TEST_F(Starting, ATutorialThatIsRemovedWhileClosingStillLetsTheLevelGoOn) {
    // The removal may fall on different ticks of the closing, so four neighbouring ones are tried,
    // with a new game for each. Whichever comes first, the end of the closing or closeGuide(), the
    // level must go on to the players' turn.
    for (int ticks = 23; ticks <= 26; ++ticks) {
        hub().addNewGame(1);
        game.step();
        game.waitFor<LayerGuide>().closeLayer();
        game.step(ticks);
        hub().closeGuide();
        EXPECT_TRUE(reach(board::Phase::playersTurn));
    }
}

TEST_F(Starting, EveryTutorialPlaysAMoveThatWorksOnEachOfItsBoards) {
    // The event levels are listed by hand because the loop below covers only the main ones.
    std::vector<int> levels{1001, 1008, 1015, 1022, 2001, 2008};
    for (int level = 1; level <= board::kLastMainLevel; ++level) {
        if (board::GuideGameModel::isGuideLevel(level, false)) levels.push_back(level);
    }
    // Looks the demo board up anew on each call, so it reads the board that is on show at that
    // moment.
    const auto pieces = [this] {
        const board::Grid& grid = game.find<DemoBoard>()->model().getGrid();
        std::vector<board::PieceId> ids;
        for (const board::Cell cell : grid.window()) ids.push_back(grid.getObjInfo(cell).id);
        return ids;
    };
    for (const int level : levels) {
        const Lesson lesson = lessonOf(level);
        // The length of one board's turn. Without lingering it is 0.3 + 2.5 = 2.8 seconds for
        // grass and 1 + 2.5 = 3.5 for the rest.
        const double pass = (lesson.twist == Lesson::Twist::grass ? 0.3 : 1) + lesson.linger + 2.5;
        hub().addLayerGuide(level);
        for (const std::string& board : lesson.boards) {
            const auto before = pieces();
            // Looks 0.7 seconds before the turn ends, when the move has changed the pieces but the
            // next board is not up yet. Looking later could take a change of boards for a working
            // move.
            game.run(pass - 0.7);
            EXPECT_NE(pieces(), before) << board;
            game.run(0.7);
        }
        hub().closeGuide();
    }
}

TEST(CoverTips, FollowTheTargets) {
    using enum TipKind;
    core::Random random(1);
    const auto drawn = [&random](std::vector<board::Target> targets) {
        // A set sorts by the order of TipKind, so the expected lists follow the enum and not the
        // order of the targets.
        std::set<TipKind> kinds;
        // Sixty draws give every possible kind ample chance to turn up, and an unsuitable one as
        // well.
        for (int i = 0; i < 60; ++i) kinds.insert(chooseTip(targets, random));
        return kinds;
    };
    EXPECT_THAT(drawn({{core::Obs::cat, 1}, {core::Obs::cabbage, 1}}), ElementsAre(cabbage));
    EXPECT_THAT(drawn({{core::Obs::bubble, 1}, {core::Obs::cabbage, 1}}), ElementsAre(cabbage, bubble));
    // No tip belongs to the rat, so the general ones about special pieces are drawn. In the first
    // case the cat adds nothing either, but the cabbage has its own tip and keeps the general ones
    // out.
    EXPECT_THAT(drawn({{core::Obs::rat, 1}}), ElementsAre(linePiece, crossPieceT, crossPieceL, colourBomb));
}

}  // namespace
}  // namespace screens
