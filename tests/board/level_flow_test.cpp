/*
 * Plays levels through their last move to the result, then tries the boosters taken before a level
 * or used during it. Many tests build on levelWith(), whose board has one run of cats ready, so
 * that playCats() spends one move and clears three cats. The diary of the TestBoard collects
 * reports, sounds and the final result, which the tests compare once the board has settled.
 */
#include "board/support/test_board.h"

namespace board::test {
namespace {

using core::ToolType;
using testing::ElementsAre;
using testing::IsEmpty;

/// One run of three cats is on offer at (2, 1) to (2, 0), and another move stays for later. Nothing spawns.
std::string levelWith(const std::string& settings) {
    // The later move is in the bottom row, where swapping (6, 0) and (7, 0) puts three dogs
    // together. The line of holes at the top is what keeps new pieces out.
    return settings + R"(
        grid
        #    #   #   # #   #   #   #
        coin .   cat # #   #   #   #
        cat  cat .   # dog dog ox  dog)";
}

void playCats(TestBoard& game) {
    game.play({2, 1}, {2, 0});
}

TEST(LevelEnd, TheLastMoveMayWinAndAWinHasAStar) {
    TestBoard game(levelWith("moves 1\n target cat 2\n stars 5000 6000 7000"));
    playCats(game);
    const LevelResult result = game.diary.result.value();
    EXPECT_TRUE(result.victory && result.firstPass);
    // The run itself earns far less than this; a win lifts the score to the first star's 5000.
    EXPECT_EQ(result.score, 5000);
    EXPECT_EQ(result.stars, 1);
    EXPECT_EQ(result.bonusCoin, 2);
    EXPECT_EQ(result.usedMoves, 1);
    EXPECT_EQ(result.targets[0].done(), 3);
    // Three cats went for a target of two, and the number shown stops at 0 instead of going to -1.
    EXPECT_EQ(result.targets[0].shown, 0);
    EXPECT_THAT(game.diary.lines, ElementsAre("report 1"));
}

TEST(LevelEnd, TheRushTurnsEachMoveLeftIntoASpecialAndFiresThem) {
    TestBoard game(levelWith("moves 4\n target cat 3"));
    game.controller().drag({2, 1}, {2, 0});
    // Stops halfway through the rush, when the moves left have become specials but none has fired.
    // After settle() there would be none to count.
    game.runUntil([&] { return game.board.stateMachine.getGameState() == GameState::checkRunGameOverAgain; });
    EXPECT_EQ(game.model.getMoveCount(), 0);
    // The swap earned 130, and each of the 3 moves left adds 3000.
    EXPECT_EQ(game.score(), 130 + 3 * 3000);
    EXPECT_EQ(game.board.slotsWhere([](const Piece& piece) { return piece.isSpecial(); }).size(), 3U);
    game.settle();
    EXPECT_THAT(game.board.slotsWhere([](const Piece& piece) { return piece.isSpecial(); }), IsEmpty());
    // Moves that were turned into specials do not count as used.
    EXPECT_EQ(game.diary.result->usedMoves, 1);
}

TEST(LevelEnd, OutOfMovesOffersFiveMore) {
    TestBoard game(levelWith("moves 1"));
    game.model.buyMoveFinish();
    EXPECT_EQ(game.model.getMoveCount(), 1) << "nothing was offered yet";
    playCats(game);
    ASSERT_EQ(game.model.getPhase(), Phase::endBuy);
    EXPECT_TRUE(game.controller().isTouchEnabled());
    // This is the board's other legal swap, so it is the phase that refuses it.
    EXPECT_FALSE(game.controller().drag({7, 0}, {6, 0}));

    game.model.buyMoveFinish();
    // The second call finds no open offer and adds nothing, which is why the count is 5 and not
    // 10.
    game.model.buyMoveFinish();
    EXPECT_EQ(game.model.getPhase(), Phase::playersTurn);
    EXPECT_EQ(game.model.getMoveCount(), 5);
    EXPECT_TRUE(game.model.getResult().itemUsed);
}

TEST(LevelEnd, DecliningLosesAndSkippingReportsNothing) {
    for (const bool skipped : {false, true}) {
        TestBoard game(levelWith("moves 1"));
        playCats(game);
        // Set before the end is forced, so that the result and the report can take it into
        // account.
        game.model.setLevelSkipped(skipped);
        game.model.forceEndGame();
        game.settle();
        EXPECT_FALSE(game.diary.result->victory);
        EXPECT_EQ(game.diary.result->stars, 0);
        EXPECT_EQ(game.diary.result->skipped, skipped);
        EXPECT_EQ(game.diary.lines.size(), skipped ? 0U : 1U);
    }
}

TEST(LevelEnd, AWinCreditsTheEventsFromTheirFirstLevels) {
    const struct {
        int level;
        bool copyChallenge;
        std::vector<std::string> lines;
    } cases[] = {
        {15, false, {"report 1"}},
        {16, false, {"cake 3", "report 1"}},
        {17, false, {"team 3", "cake 3", "report 1"}},
        {17, true, {"report 1"}},
    };
    for (const auto& [level, copyChallenge, lines] : cases) {
        TestBoard game(levelWith("moves 1\n target cat 3"),
                       {.copyChallenge = copyChallenge, .cake = true, .team = Obs::cat}, level);
        playCats(game);
        // The cake starts at level 16 and the team at 17. A copied challenge credits neither, and
        // its level is given as 3000 + 17. The order of the lines is checked too.
        EXPECT_EQ(game.diary.lines, lines);
        EXPECT_EQ(game.diary.result->level, copyChallenge ? 3000 + level : level);
    }
}

TEST(Boosters, BeforeTheLevelAddThreeMovesALineAndACross) {
    TestBoard game(levelWith(""), {.initTools = {true, true, true}});
    game.step(timing::ticksOf(timing::kBonusFlight));
    EXPECT_THAT(game.diary.lines, ElementsAre("taken 1", "taken 5", "taken 2"));
    EXPECT_EQ(game.model.getMoveCount(), 23);
    // isSpecial() holds for the cross as well, so the line and the cross make two.
    EXPECT_EQ(game.board.slotsWhere([](const Piece& piece) { return piece.isSpecial(); }).size(), 2U);
    EXPECT_EQ(game.board.slotsWhere([](const Piece& piece) { return piece.isCross(); }).size(), 1U);
}

TEST(Boosters, BeforeTheLevelAreOnTheBoardWhenThePlayersTurnBegins) {
    // The two cats are the only plain animals, so they get the line and the cross; the first swap clears them.
    TestBoard game("grid\n # # ballooncat5\n cat cat balloondog5", {.initTools = {.arrowsetting = true}});
    EXPECT_EQ(game.board.slotsWhere([](const Piece& piece) { return piece.isSpecial(); }).size(), 2U);
    game.play({2, 1}, {2, 0});
    EXPECT_THAT(game.diary.sounds, testing::IsSupersetOf({core::AudioType::boom_4xiao, core::AudioType::boom_cross}));
}

TEST(Boosters, AreSpentOnlyOnACellThatTheyAccept) {
    const struct {
        ToolType tool;
        std::string piece;
        bool accepts;
    } cases[] = {
        {ToolType::forceremove, "cat", true},          {ToolType::forceremove, "cabbage2", true},
        {ToolType::forceremove, "carrot", false},      {ToolType::forceremove, "cloud", false},
        {ToolType::forceremove, "#", false},           {ToolType::forceremove, "pool", false},
        {ToolType::arrowsetting, "cat+net", true},     {ToolType::arrowsetting, "hatcat", false},
        {ToolType::arrowsetting, "ballooncat", false}, {ToolType::arrowsetting, "bomb", false},
    };
    for (const auto& [tool, piece, accepts] : cases) {
        SCOPED_TRACE(piece);
        TestBoard game("hats coin 1\n grid\n . . ox1\n" + piece + " . ox1");
        game.controller().tapTool(tool, 1);
        game.tap({0, 0});
        EXPECT_EQ(game.diary.lines.size(), accepts ? 1U : 0U);
        // A refused tap spends nothing and leaves the aim on, ready for another cell.
        EXPECT_EQ(game.controller().getAim() == Aim::none, accepts);
        game.settle();
        // A level without a moves setting starts with 20, and boosters take none of them.
        EXPECT_EQ(game.model.getMoveCount(), 20);
    }
}

TEST(Boosters, TheShovelHitsTheOctopusThatWasTapped) {
    // An octopus covers two by two cells, up and to the right of its word. These eight cells are
    // four of the left one and four of the right one, and a hit must count for the one tapped.
    for (const Cell cell : Area{0, 1, 4, 2}) {
        TestBoard game("grid\n . . . .\n octopus5 . octopus5 .\n ox1 ox1 . .");
        game.shovel(cell);
        game.settle();
        EXPECT_EQ(game.overlays({0, 1}).octopus->count, cell.x < 2 ? 4 : 5);
        EXPECT_EQ(game.overlays({3, 2}).octopus->count, cell.x < 2 ? 5 : 4);
    }
}

TEST(Boosters, AnAimEndsUnspentByASecondTapASwapOrATapOutside) {
    TestBoard game(levelWith(""));
    GameController& touch = game.controller();
    const std::function<void()> ways[] = {[&] { touch.tapTool(ToolType::forceremove, 1); },
                                          [&] {
                                              game.tap({0, -2});
                                          },
                                          [&] { playCats(game); }};
    // The swap has to be the last way, because it uses up the cats that playCats() needs.
    for (const auto& endAim : ways) {
        touch.tapTool(ToolType::forceremove, 1);
        ASSERT_EQ(touch.getAim(), Aim::forceremove);
        endAim();
        EXPECT_EQ(touch.getAim(), Aim::none);
    }
    EXPECT_THAT(game.diary.lines, IsEmpty());

    // Rearranging takes no aim. With none in stock the tap asks to buy, and with one it acts at
    // once.
    touch.tapTool(ToolType::rearrange, 0);
    touch.tapTool(ToolType::rearrange, 1);
    EXPECT_THAT(game.diary.lines, ElementsAre("buy 1", "used 1", "reshuffle 1"));
}

TEST(Boosters, TheirSlotsOpenWithProgress) {
    using enum ToolType;
    // Slots open by curLevel and not by the level being played: at 9 all are locked, at 10 the
    // first is open, at 15 the first two and at 16 all three.
    EXPECT_THAT(getToolConfigByLevel(9, {.curLevel = 9}), ElementsAre(lock, lock, lock));
    EXPECT_THAT(getToolConfigByLevel(1, {.curLevel = 10}), ElementsAre(forceremove, lock, lock));
    EXPECT_THAT(getToolConfigByLevel(1, {.curLevel = 15}), ElementsAre(forceremove, rearrange, lock));
    // Level 1001 and copied challenges have all three slots open without any progress given.
    for (const auto& slots : {getToolConfigByLevel(1, {.curLevel = 16}), getToolConfigByLevel(1001, {}),
                              getToolConfigByLevel(1, {.copyChallenge = true})}) {
        EXPECT_THAT(slots, ElementsAre(forceremove, rearrange, arrowsetting));
    }
}

}  // namespace
}  // namespace board::test
