/*
 * Checks the rules that certain levels add to the basic game: the ox meter, Easter eggs, climbing
 * deer, the scrolling fish pages with their bottle, and the tutorial boards. The tests often set
 * counters or the state by hand, to reach a rare moment without playing up to it, and then let the
 * game run on. Tutorials go through GuideGameModel, which is advanced frame by frame with
 * runGuide(), while the other modes run inside a TestBoard.
 */
#include "board/guide_game_model.h"
#include "board/obstacles/deer.h"
#include "board/support/test_board.h"

namespace board::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Three oxen match at (2, 1) to (2, 0), which fills the meter. Nothing spawns.
std::string oxLevel(const std::string& settings) {
    // The two cat1 and the two cat3 keep moves on the board after the oxen have gone, and the dogs
    // and the ice are there to be burned.
    return settings + R"(
        ragingox 3
        grid
        #   #   #  # #    #    # #
        dog cat ox # dog  ice  # cat3
        ox  ox  cat # cat1 cat1 # cat3)";
}

void waitForTheOxen(TestBoard& game) {
    game.play({2, 1}, {2, 0});
    // The oxen may still be on their way to the meter when the board has settled, so it needs a
    // wait of its own.
    game.runUntil([&] { return game.model.getRagePercent() == 100; });
}

TEST(RagingOx, FillsWithArrivingOxenAndBurnsTheColourAimedAt) {
    TestBoard game(oxLevel(""), {}, 331);
    // The meter is still empty, so this tap must not start an aim.
    game.controller().tapRagingOx();
    EXPECT_EQ(game.controller().getAim(), Aim::none);
    waitForTheOxen(game);
    EXPECT_EQ(std::ranges::count(game.diary.lines, "ox tip"), 1);

    game.controller().tapRagingOx();
    // Ice has no colour to burn, so the aim stays on for the next tap.
    game.tap({5, 1});
    EXPECT_EQ(game.controller().getAim(), Aim::ragingox);
    // The dog of (0, 1) has fallen to this cell, since the ox below it was cleared.
    game.tap({0, 0});
    game.settle();
    EXPECT_EQ(game.count(Obs::dog) + game.count(Obs::ice), 0);
    // The run pays 30, the two dogs 10 each and the ice 100.
    EXPECT_EQ(game.score(), 30 + 2 * 10 + 100);
    EXPECT_EQ(game.model.getRagePercent(), 0);
    EXPECT_FALSE(game.model.getResult().itemUsed);
}

TEST(RagingOx, FiresByItselfBeforeTheLevelEndsWonOrLost) {
    for (const std::string settings : {"moves 1", "target ox 3"}) {
        TestBoard game(oxLevel(settings));
        game.controller().drag({2, 1}, {2, 0});
        // Two waits are needed. Nothing flies right after the drag, so waiting for the end of the
        // flight alone would return too early.
        game.runUntil([&] { return !game.board.stateConfig.isFlyFinished(); });
        game.runUntil([&] { return game.board.stateConfig.isFlyFinished(); });
        game.step();
        EXPECT_EQ(game.model.getRagePercent(), 0);
        // The end check has fired the ox and sent the game back to the start state, so the burning
        // is dealt with before the level ends.
        EXPECT_EQ(game.board.stateMachine.getGameState(), GameState::start);
        EXPECT_THAT(game.board.slotsWhere([](const StructObjInfo& slot) { return slot.toSetOff; }), Not(IsEmpty()));
        game.settle();
        EXPECT_NE(game.model.getPhase(), Phase::playersTurn);
    }
}

TEST(RagingOx, WithNothingToBurnLetsTheLevelEnd) {
    TestBoard game("moves 1\n ragingox 1\n grid\n cat1 cat1");
    // Fills the meter of 1 directly. Both pieces then become bombs and the moves run out, so the
    // ox is due with no colour to aim at, and the end check has to go on without it.
    game.board.ragingOxData.collect({}, 0);
    game.runUntil([&] { return game.model.getRagePercent() == 100; });
    for (const int x : {0, 1}) game.put({x, 0}, {Obs::special});
    game.board.moves.setMoveCount(0, MoveChange::plain);
    game.board.stateMachine.setGameState(GameState::gameOverCheck);
    game.settle();
    EXPECT_EQ(game.model.getPhase(), Phase::endBuy);
}

TEST(Easter, EggsAreCountedWithOrWithoutTheirCounter) {
    for (const bool hasOx : {false, true}) {
        TestBoard game(std::string(hasOx ? "ragingox 1" : "") + "\n moves 1\n grid\n . . cat ox1\n cat cat . ox1",
                       {.easter = true});
        EXPECT_EQ(game.model.getGauge(), hasOx ? Gauge::ragingOx : Gauge::eggs);
        game.swapAndClear({2, 1}, {2, 0});
        // All are due at the last move, but no two come in the same second.
        EXPECT_EQ(game.model.getResult().eggs, 1);
        EXPECT_EQ(game.diary.lines,
                  (hasOx ? std::vector<std::string>{"egg"} : std::vector<std::string>{"egg", "flies 123"}));
        game.step(timing::ticksOf(timing::kGaugeFlight));
        // An egg that arrives adds nothing to the ox meter, even where that meter is shown in
        // place of the egg counter.
        EXPECT_EQ(game.model.getRagePercent(), 0);
    }
}

TEST(Christmas, DeerClimbUntilOneRunsOff) {
    TestBoard game(
        "moves 182312\n target hat 1\n grid\n dog # # #\n cat # # #\n dog # ox1 ox1\n cat # coin+net coin+net", {},
        2001);
    const auto column = [&] { return pictureOf(game.board.grid, {0, 0, 1, 4}); };
    // The setting is read in pairs of digits from the right: 12 moves now, then 23, then 18.
    EXPECT_EQ(game.model.getMoveCount(), 12);
    EXPECT_EQ(column(), tidy("dog\n cat\n dog\n deer"));
    game.passTurn();
    // The first deer has climbed one cell, and a second one stands below it.
    EXPECT_EQ(column(), tidy("dog\n cat\n deer\n deer"));
    game.passTurn();
    EXPECT_THAT(game.diary.lines, IsEmpty());
    game.passTurn();
    EXPECT_THAT(game.diary.lines, ElementsAre("deer tip"));
    EXPECT_EQ(game.model.findTopGridDeer(), Cell(0, 3));
    game.passTurn();
    ASSERT_EQ(game.model.getPhase(), Phase::deerOverlay);
    // The game stays in the overlay until it is closed, and only then offers more moves.
    game.model.closeDeerOverlay();
    game.settle();
    ASSERT_EQ(game.model.getPhase(), Phase::endBuy);

    game.model.restartDeer();
    EXPECT_EQ(game.target(Obs::hat), 4);
    EXPECT_EQ(game.model.getPhase(), Phase::busy);
}

TEST(Christmas, RoundsBringNewMovesAndDoubleTheDeer) {
    std::string text = "moves 182312\n target hat 1\n grid\n";
    for (int y = 0; y < 9; ++y) text += "any any any any any any\n";
    TestBoard game(text, {}, 2001);
    // Setting the count to 0 ends a round. 23 and 18 are the pairs left in 182312, and after them
    // the moves have no limit.
    for (const int moves : {23, 18, core::UNLIMITNUMBER}) {
        game.board.moves.setMoveCount(0, MoveChange::plain);
        game.passTurn();
        EXPECT_EQ(game.model.getMoveCount(), moves);
    }
    const auto deer = game.board.slotsWhere([](const Piece& piece) { return piece.isDeer(); });
    ASSERT_EQ(deer.size(), 4U);

    const int hats = game.target(Obs::hat);
    game.shovel(deer[0]->cell);
    game.runUntilFill();
    // The hat target counts upwards in this mode, by two for the deer hit here.
    EXPECT_EQ(game.target(Obs::hat), hats + 2);
    checkDeer(game.board);
    EXPECT_EQ(deer[1]->cell.y, 2);
}

/// A page that is told by its number of cabbages. Its one dry channel is at the bottom, far under its pool, and it has
/// a gap that nothing can reach.
LevelConfig fishPage(int number) {
    std::string text = "moves 3\n target fish 1\n grid\n";
    // The cabbages stand on the right: page 2 gets seven nets and then two cabbages.
    for (int x = 0; x < 9; ++x) text += x >= 9 - number ? "cabbage9 " : "coin+net ";
    text += "\n pool . . . . . . . .";
    for (int y = 6; y > 1; --y) text += "\n . . . . . . . . .";
    text += "\n . . . . . . grass2 grass2 grass2\n cat+water ox1 ox1 . fish2 . grass2 empty grass2";
    return recordOf(text, 1000 + number);
}

BoardSetup fishAdventure() {
    // Pages 1 and 2 are on the board together from the start, and 3 and 4 wait in the list.
    return {mergeConfig(fishPage(1), fishPage(2)), {}, LevelMode::fish, false, {fishPage(3), fishPage(4)}};
}

TEST(FishAdventure, APagePaysWhenItsChannelsAreWetAndTheLastRepeats) {
    TestBoard game(fishAdventure());
    for (int done = 1; done <= 5; ++done) {
        SCOPED_TRACE(done);
        const int fish = game.target(Obs::fish);
        const int moves = game.model.getMoveCount();
        // The page on view begins at row 10, so this is the cat on its wet cell at the lower left.
        game.shovel({0, 10});
        game.settle();
        ASSERT_EQ(game.model.getPhase(), Phase::playersTurn);
        // The count tells which page is on view: 2, 3, 4, 4, 4. The page waiting below is not
        // counted.
        EXPECT_EQ(game.count(Obs::cabbage), std::min(done + 1, 4));
        EXPECT_EQ(game.model.getScroll(), 10 * kCellSize);
        EXPECT_EQ(game.overlays({0, 17}).pool->count, kPoolDry);
        EXPECT_EQ(game.model.getCommonPoolPos(), centreOfBlock({0, 17}));
        EXPECT_EQ(game.model.getMoveCount(), moves + 5);
        // The page's own fish is broken out of its ice by the pool's water.
        EXPECT_GE(game.target(Obs::fish) - fish, 1 + 6 + done);
        // The range widens with each page: for the third it runs from 1 + 6 + 3 = 10 to 1 + 8 + 6
        // = 15.
        EXPECT_LE(game.target(Obs::fish) - fish, 1 + 8 + 2 * done);
    }
}

void sendDrops(TestBoard& game, int drops) {
    while (drops-- > 0) game.board.fishBottle.collectDrop({});
    // The drops set off together and get ten seconds to reach the bottle.
    game.step(10 * timing::kTicksPerSecond);
}

TEST(FishAdventure, TheBottleFillsMoreSlowlyAfterEachPouring) {
    TestBoard game(fishAdventure());
    sendDrops(game, 33);
    EXPECT_FALSE(game.controller().tapBottle());
    sendDrops(game, 1);
    // The 34th drop fills the bottle, which fits a share of 0.03: 33 drops make 0.99 and 34 make
    // 1.02.
    EXPECT_TRUE(game.controller().tapBottle());
    game.settle();
    EXPECT_EQ(game.overlays({0, 10}).water, Water::dry) << "the water has finished one page, and this is the next";
    EXPECT_EQ(game.count(Obs::cabbage), 2);
    sendDrops(game, 1);
    // The share is now 0.025, at which a full bottle takes 40 drops.
    EXPECT_DOUBLE_EQ(game.model.getBottleLevel(), 2 * 0.025);
}

TEST(FishAdventure, AtTheEndAFullBottleIsPouredAndItsPagePaysWithoutMoves) {
    TestBoard game(fishAdventure());
    sendDrops(game, 34);
    // With no moves left and a full bottle, the forced end has to pour first and count the catch
    // before it makes the result.
    game.board.moves.setMoveCount(0, MoveChange::plain);
    game.model.forceEndGame();
    game.settle();
    const LevelResult result = game.diary.result.value();
    EXPECT_FALSE(result.victory);
    EXPECT_GE(result.caught, 1 + 7);
    EXPECT_EQ(result.eventCoins, 50);
    // A finished page adds five moves during play, but none once the level is ending.
    EXPECT_EQ(game.model.getMoveCount(), 0);
    EXPECT_EQ(game.model.getScroll(), 10 * kCellSize);
}

std::string runGuide(GuideGameModel& guide) {
    // Runs for a fixed time and not until the board rests, so a change that comes late still shows
    // in the picture.
    for (int tick = 0; tick < 4 * timing::kTicksPerSecond; ++tick) guide.updateFrame();
    return pictureOf(guide.getGrid(), guide.getGrid().total());
}

TEST(Tutorial, ClearsButNeverRefillsCountsOrEnds) {
    auto guide =
        *GuideGameModel::createGuide(recordOf("moves 1\n target cat 3\n grid\n . . cat\n ballooncat cat .", 56), 1);
    Diary diary;
    guide->setListeners(diary.listeners());
    ASSERT_TRUE(guide->dealTouchMove({2, 1}, {2, 0}));
    // The upper row still hangs over the gaps, so nothing falls on a tutorial board either.
    EXPECT_EQ(runGuide(*guide), tidy(". . .\n - - -"));
    EXPECT_EQ(guide->getTotalTarget()[0].number, 3);
    EXPECT_FALSE(guide->isGameOver());
    EXPECT_THAT(diary.lines, IsEmpty());
}

TEST(Tutorial, ANewBoardInheritsNothingFromARunningBomb) {
    auto guide = *GuideGameModel::createGuide(recordOf("grid\n bomb cat cat", 4), 1);
    const PieceId oldBomb = guide->getGrid().getObjInfo({0, 0}).id;
    guide->dealTouchMove({0, 0}, {1, 0});
    for (int tick = 0; tick < 30; ++tick) guide->updateFrame();
    // The old bomb is still at work after 30 ticks, and whatever it had planned must not reach the
    // new board.
    ASSERT_TRUE(guide->resetGuide(recordOf("grid\n bomb cat cat", 4)));
    EXPECT_EQ(runGuide(*guide), "bomb cat cat\n");
    // Both boards look the same, so the id is what proves that this is a new bomb.
    EXPECT_NE(guide->getGrid().getObjInfo({0, 0}).id, oldBomb);
}

TEST(Tutorial, TheCarrotLeavesWhenAnythingIsCleared) {
    auto guide = *GuideGameModel::createGuide(recordOf("grid\n . . carrot cat\n . cat cat .", 11), 1);
    guide->dealTouchMove({3, 1}, {3, 0});
    // The carrot was not part of the run and the board has no exit, yet its cell is empty.
    EXPECT_EQ(runGuide(*guide), tidy(". . - .\n . - - -"));
}

TEST(Tutorial, OpensOnItsLevelsOnly) {
    for (const int level : {1, 5, 466, 1001, 1999, 2001, 2999})
        EXPECT_TRUE(GuideGameModel::isGuideLevel(level, false)) << level;
    // The thousands themselves, such as 2000, are left out although their neighbours 1999 and 2001
    // have a tutorial.
    for (const int level : {6, 331, 1000, 2000, 3000})
        EXPECT_FALSE(GuideGameModel::isGuideLevel(level, false)) << level;
    // With true as the second argument even level 1 opens without one.
    EXPECT_FALSE(GuideGameModel::isGuideLevel(1, true));
}

}  // namespace
}  // namespace board::test
