/*
 * Checks what a swap does to the board: which runs it makes, what they score and leave behind, and
 * when it is refused or goes back. Further tests cover the search for a move that is still
 * possible, the hint built on it and the reshuffle that follows when there is none. Boards are
 * written as text, and a line pair such as ox1 ox1 is often there just to keep a move available.
 */
#include "board/matching/move_search.h"
#include "board/setup/game_decoder.h"
#include "board/support/test_board.h"

namespace board::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Runs, LeaveTheirSpecialAndScoreByShape) {
    const SwapCase cases[] = {
        {"three",
         R"(
            .   cat .
            cat .   cat)",
         {1, 1},
         {1, 0},
         R"(
            .   .   .
            -   -   -)",
         30},
        {"four in a row leave a vertical line where the piece went",
         R"(
            .   .   cat  .
            cat cat .    cat)",
         {2, 1},
         {2, 0},
         R"(
            .   .   .    .
            -   -   cat2 -)",
         50},
        {"four in a column leave a horizontal line; found from its end, at the top",
         R"(
            cat  .
            cat  .
            cat  .
            .    cat)",
         {1, 0},
         {0, 0},
         R"(
            cat1 .
            -    .
            -    .
            -    .)",
         50},
        {"a corner leaves a cross",
         R"(
            .   cat  .   .
            .   cat  .   .
            cat .    cat cat)",
         {0, 0},
         {1, 0},
         R"(
            .   -    .   .
            .   -    .   .
            .   cat3 -   -)",
         70},
        {"five leave a colour bomb",
         R"(
            .   .   cat  .   .
            cat cat .    cat cat)",
         {2, 1},
         {2, 0},
         R"(
            .   .   .    .   .
            -   -   bomb -   -)",
         90},
        {"a longer line gives five, the left ones first",
         R"(
            .   .   .   cat  .   .   .
            cat cat cat .    cat cat cat)",
         {3, 1},
         {3, 0},
         R"(
            .   .   .   .    .   .   .
            -   -   -   bomb -   cat cat)",
         90},
        {"the second run of a swap counts double",
         R"(
            dog cat dog
            cat dog cat)",
         {1, 1},
         {1, 0},
         R"(
            -   -   -
            -   -   -)",
         30 + 60},
        {"a hat can't become the special, so the first plain piece does",
         R"(
            .    hatcat .   .
            cat  .      cat cat
            
            hats coin 1)",
         {1, 1},
         {1, 0},
         R"(
            .    .      .   .
            cat2 hat    -   -)",
         50},
    };
    // In the pictures, - is a cleared cell and the number after an animal is its special: 1 a
    // horizontal line, 2 a vertical line, 3 a cross. The special appears where the swapped piece
    // landed if that piece can carry it. In the last case a hat landed at (1, 0), so the cat at
    // (0, 0) gets it.
    for (const SwapCase& swap : cases) expectOutcome(swap);
}

TEST(Runs, ACascadeMultipliesItsRunsAndRaisesTheComboSound) {
    TestBoard game(R"(grid
        #   #   #   #   #
        .   dog dog ox1 ox1
        dog cat cat .   cat
        #   #   #   #   #)");
    // The cats clear (1, 1) to (3, 1). Two dogs then drop from row 2 next to the dog at (0, 1) and
    // make the second run, which pays 2 * 30.
    game.play({4, 1}, {3, 1});
    EXPECT_EQ(game.score(), 30 + 60);
    using enum core::AudioType;
    EXPECT_THAT(game.diary.sounds, ElementsAre(move, Combo2, Combo3));
}

TEST(Runs, FiveInOneCascadeEarnAComplimentThatTheBoardWaitsFor) {
    TestBoard game("grid\n ox1 ox1");
    // These calls take the place of a real cascade. The multiplier is kept in stateConfig and
    // grows with each run, so three pieces pay 30 at first and 150 the fifth time.
    for (int run = 1; run <= 5; ++run)
        EXPECT_EQ(game.board.stateConfig.dealAndGetMatchScore(ArrowType::none, 3), 30 * run);
    const auto before = game.model.getTick();
    game.passTurn();
    EXPECT_THAT(game.diary.lines, Contains("compliment 5"));
    EXPECT_GT(game.model.getTick() - before, timing::ticksOf(timing::kComplimentWord));
}

TEST(Swaps, OneWithoutARunGoesBackAndCostsNothing) {
    TestBoard game("grid\n cat dog ox1 ox1");
    EXPECT_FALSE(previewSwap(game.board.grid, {0, 0}, {1, 0}).isLegal());
    // The drag is accepted although the swap is not legal: the pieces go and come back, and
    // settle() returns the ticks of both ways.
    ASSERT_TRUE(game.controller().drag({0, 0}, {1, 0}));
    EXPECT_EQ(game.settle(), timing::ticksOf(timing::kSwap) + timing::ticksOf(timing::kSwapBack));
    EXPECT_EQ(game.picture(), "cat dog ox1 ox1\n");
    EXPECT_EQ(game.model.getMoveCount(), 20);
}

TEST(Swaps, HeldAndFencedPiecesStay) {
    // If the second cell were free, the first cat would join the other two there. The refusal
    // therefore comes from the blocker and not from a lack of a run.
    for (const std::string blocker : {"dog+net", "dog+web2", "dog+swamp", "dog+[", "cloud", "cabbage", "#"}) {
        SCOPED_TRACE(blocker);
        TestBoard game("grid\n cat " + blocker + " cat cat ox1 ox1");
        const std::string before = game.picture();
        EXPECT_FALSE(previewSwap(game.board.grid, {0, 0}, {1, 0}).isLegal());
        EXPECT_FALSE(game.controller().drag({0, 0}, {1, 0}));
        game.settle();
        EXPECT_EQ(game.picture(), before);
    }
}

TEST(Swaps, ADragWaitsForASideNeighbourAndSwapsOnce) {
    TestBoard game("grid\n . . .\n ox1 ox1 .");
    GameController& touch = game.controller();
    // Cells reach 32 to each side of their centre, so this point is in (0, 0). At x = 31 the
    // finger is still there, and at 33 it is in the neighbour. Diagonal, distant and far-off
    // points leave the drag waiting.
    ASSERT_TRUE(touch.onTouchBegan({-20, 10}));
    EXPECT_FALSE(touch.isKeyBackEnable());
    EXPECT_FALSE(touch.onTouchMoved(centreOf({1, 1})));
    EXPECT_FALSE(touch.onTouchMoved(centreOf({2, 0})));
    EXPECT_FALSE(touch.onTouchMoved({-1e30F, 0}));
    EXPECT_FALSE(touch.onTouchMoved({31, 0}));
    EXPECT_TRUE(touch.onTouchMoved({33, 0}));
    // The swap has used up the drag, and while it runs a new touch is refused as well.
    EXPECT_FALSE(touch.onTouchMoved(centreOf({0, 1})));
    EXPECT_FALSE(touch.onTouchBegan({0, 0}));
    EXPECT_TRUE(touch.isKeyBackEnable());
}

TEST(MoveSearch, FindsEachKindOfMove) {
    const struct {
        const char* grid;
        std::optional<PossibleMove> move;
    } cases[] = {
        {". cat .\n cat . cat", PossibleMove{{0, 0}, {2, 0}, Cell{1, 1}}},
        {"cat cat . cat", PossibleMove{{1, 0}, {0, 0}, Cell{3, 0}}},
        {". cat\n cat .\n cat .", PossibleMove{{0, 1}, {0, 0}, Cell{1, 2}}},
        {"cat1 dog3", PossibleMove{{0, 0}, {1, 0}}},
        {"coin bomb cat", PossibleMove{{1, 0}, {2, 0}}},
        {"cat1 dog1 . cat1 dog1 . cat1 dog1", PossibleMove{{3, 0}, {4, 0}}},
        {"bomb bomb coin bomb", std::nullopt},
        {"cat cat .+] cat", std::nullopt},
        {"cat cat cloud cat", std::nullopt},
        {"cat cat . cat+net", std::nullopt},
    };
    // The first two cells of a move stay, and the third holds the piece to bring in. Two line or
    // cross pieces, or a bomb and an animal, need no third. Of the three pairs in the sixth case,
    // the one at (3, 0) is expected.
    for (const auto& [text, move] : cases) {
        // Only a tutorial board may start without a move.
        Board board({.config = recordOf(std::string("grid\n") + text), .isGuide = true});
        ASSERT_TRUE(GameDecoder(board).decodeGame());
        EXPECT_EQ(deathCheck(board.grid), move) << text;
    }
}

TEST(Hint, ComesAfterEightSecondsOfRealTime) {
    TestBoard game("grid\n cat cat . cat");
    EXPECT_NEAR(game.runUntil([&] { return !game.diary.hint.empty(); }), 8 * timing::kTicksPerSecond, 3);
    // The order is that of the PossibleMove for this row: the two cats that stay, then the one to
    // move.
    EXPECT_THAT(game.diary.hint, ElementsAre(game.at({1, 0}).id, game.at({0, 0}).id, game.at({3, 0}).id));
}

TEST(Reshuffle, ADeadBoardGetsAMoveAndKeepsWhatIsHeld) {
    TestBoard game(R"(grid
        ox1 ox1 .       . .
        .   .   cat+net . .
        .   .   .       . cabbage
        .   .   .       . .)");
    // A board may not start without a move, so the pair of lines is broken only now.
    game.put({1, 3}, {Obs::dog, 0});
    game.passTurn();
    EXPECT_THAT(game.diary.lines, ElementsAre("reshuffle 0"));
    EXPECT_EQ(game.model.getPhase(), Phase::playersTurn);
    EXPECT_TRUE(game.at({0, 3}).isSpecial());
    EXPECT_EQ(game.at({2, 2}).type, Obs::cat);
    // The new layout must not hold a finished run, or it would clear by itself.
    for (const Cell cell : game.board.grid.window()) EXPECT_FALSE(findRun(game.board.grid, cell));
}

TEST(Reshuffle, AnImpossibleOneEndsTheLevelButNeverTakesAwayAWin) {
    for (const int wanted : {3, 4}) {
        TestBoard game("target cat " + std::to_string(wanted) + "\n grid\n # # # # #\n cat cat dog cat ox");
        // This leaves a dog and an ox, which no reshuffle can turn into a move, so the level ends
        // with moves to spare. The three cats meet the first target and are one short of the
        // second.
        game.play({3, 0}, {2, 0});
        ASSERT_EQ(game.model.getPhase(), Phase::ended);
        EXPECT_EQ(game.diary.result->victory, wanted == 3);
    }
}

}  // namespace
}  // namespace board::test
