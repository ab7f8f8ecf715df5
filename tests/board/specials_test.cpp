/*
 * Sets off lines, crosses, colour bombs and their combinations on small boards and checks what
 * they clear, what they pay and what they do to octopuses and fences. The shapes are tested as a
 * table of swaps with a picture before and after and an exact score. In the pictures "-" is a cell
 * that was cleared, while "." is still filled. Tests that need to look in the middle of an effect
 * drive the TestBoard by hand, with drag, step and finishBombs.
 */
#include "board/support/test_board.h"

namespace board::test {
namespace {

// Each case gives the board, the two cells to swap, the board after the clearing and the score.
// The scores are written as sums, to show what pays for what.
TEST(Specials, StrikeTheirShapeForExactScores) {
    const SwapCase cases[] = {
        {"a line passes holes and clouds, and stops after a coin",
         R"(
            .  .    .  .   cat .    .  .     .
            .  coin .  cat .   cat1 #  cloud carrot)",
         {4, 1},
         {4, 0},
         R"(
            .  .    .  .   .   .    .  .     .
            .  -    -  -   -   -    #  cloud carrot)",
         30 + 150 + 15 + 100},
        {"a line that reaches nothing pays nothing",
         R"(
            .   cat .
            cat .   cat1)",
         {1, 1},
         {1, 0},
         R"(
            .   .   .
            -   -   -)",
         30},
        {"a line sets off the line that it reaches",
         R"(
            .   dog1 .
            .   cat2 .
            .   cat  .
            cat .    .)",
         {0, 0},
         {1, 0},
         R"(
            -   -    -
            .   -    .
            .   -    .
            .   -    .)",
         30 + (150 + 15) + (150 + 2 * 15)},
        {"a cross clears its diamond",
         R"(
            . .   .    .   .
            . .   .    .   .
            . cat cat3 .   cat
            . .   .    .   .
            . .   .    .   .)",
         {4, 2},
         {3, 2},
         R"(
            . .   -    .   .
            . -   -    -   .
            - -   -    -   -
            . -   -    -   .
            . .   -    .   .)",
         30 + 200 + 10 * 20},
        {"two lines clear a row and a column",
         R"(
            .    .    .
            cat1 dog1 .
            .    .    .)",
         {0, 1},
         {1, 1},
         R"(
            .    -    .
            -    -    -
            .    -    .)",
         2 * 200 + 4 * 30},
        {"a cross and a line clear three of each",
         R"(
            . .    .    . .
            . .    .    . .
            . cat3 dog1 . .
            . .    .    . .
            . .    .    . .)",
         {1, 2},
         {2, 2},
         R"(
            . -    -    - .
            - -    -    - -
            - -    -    - -
            - -    -    - -
            . -    -    - .)",
         2 * 500 + (12 + 6) * 35},
        {"two crosses reach four steps",
         R"(
            .    .    . . . .
            cat3 dog3 . . . .)",
         {1, 0},
         {0, 0},
         R"(
            -    -    - - . .
            -    -    - - - .)",
         1500 + 8 * 40},
        {"two colour bombs sweep all but carrots, and a lock takes the hit",
         R"(
            carrot .    .     .
            bomb   bomb .+net cabbage2)",
         {0, 0},
         {1, 0},
         R"(
            carrot -    -     -
            -      -    .     cabbage)",
         4 * 50 + 100},
    };
    for (const SwapCase& swap : cases) expectOutcome(swap);
}

/// Runs until the bombs have finished and what they took has been hit.
void finishBombs(TestBoard& game) {
    // The bombs may not have started yet when this is called, so it first waits for them to become
    // busy. Without that, the second wait could end at once.
    game.runUntil([&] { return game.board.colourBombs.isBusy(); });
    game.runUntil([&] { return !game.board.colourBombs.isBusy(); });
    game.step(2);
}

TEST(ColourBomb, TakesTheColourThatItIsSwappedWith) {
    // Dragging the bomb onto the cat and the cat onto the bomb must come to the same.
    for (const bool dragsBomb : {true, false}) {
        TestBoard game("hats coin 1\n grid\n hatcat . cat .\n cat bomb dog .\n cloud . . cat");
        game.controller().drag({dragsBomb ? 1 : 0, 1}, {dragsBomb ? 0 : 1, 1});
        finishBombs(game);
        // The cloud lies beside the bomb alone, and takes the colour that it collected.
        EXPECT_EQ(game.picture(), tidy("hat . - .\n - - dog .\n cat . . -"));
        // The board had four cats, with the one in the hat: 300 + 4 * 25 = 400. The hat itself
        // stays and only loses its cat.
        EXPECT_EQ(game.score(), 300 + 4 * 25);
    }
}

// The cat in the net and the cat of the balloon both turn into a copy of the partner, a line or a
// cross. The net is gone after that and the balloon gives its five moves on top of the 19 that the
// swap leaves. The hat is no place for a copy and must not be marked to go off.
TEST(ColourBomb, CopiesALineOrACrossOntoItsColour) {
    for (const std::string partner : {"cat1", "cat3"}) {
        TestBoard game("target mix 9\n hats coin 1\n grid\n hatcat . cat+net\n . . .\n bomb " + partner +
                       " ballooncat9");
        game.controller().drag({0, 0}, {1, 0});
        finishBombs(game);
        EXPECT_EQ(game.score(), 2000);
        EXPECT_EQ(game.model.getMoveCount(), 19 + 5);
        EXPECT_FALSE(game.overlays({2, 2}).spidernet);
        EXPECT_TRUE(game.at({0, 2}).isHat() && !game.at({0, 2}).toSetOff);
        for (const Cell cell : {Cell{2, 2}, Cell{2, 0}}) {
            EXPECT_TRUE(game.at(cell).isSpecial());
            EXPECT_EQ(game.at(cell).isCross(), partner == "cat3");
        }
        game.settle();
        // At least three specials count towards the target. It is an upper bound because pieces
        // that fall in while the board settles may lower it further.
        EXPECT_LE(game.target(Obs::mix), 9 - 3);
    }
}

// Without a partner the bomb takes cats, although dogs are on the board too. The two cats are
// lines: cat1 runs along row 0 and cat2 up column 1, so neither can reach a dog and both dogs have
// to remain.
TEST(ColourBomb, HitByABlastTakesTheFirstColourThatSpawns) {
    TestBoard game("grid\n # # #\n dog . dog\n ox . bomb\n cat1 cat2 #");
    game.shovel({2, 1});
    finishBombs(game);
    EXPECT_EQ(game.count(Obs::cat), 0);
    EXPECT_EQ(game.count(Obs::dog), 2);
}

TEST(Combinations, ACrossAndALineGiveBackWhatTheyCoveredButDidNotClear) {
    TestBoard game("grid\n catstone1 . .\n cat3 dog1 .\n . . .");
    const PieceId stone = game.at({0, 2}).id;
    game.controller().drag({0, 1}, {1, 1});
    // Twenty ticks lead into the middle of the effect, when the stone is covered. Once the board
    // has settled it must have been given back, or a view would go on hiding a piece that is still
    // there.
    game.step(20);
    EXPECT_THAT(game.diary.covered, testing::Contains(stone));
    game.settle();
    EXPECT_THAT(game.diary.covered, testing::Not(testing::Contains(stone)));
}

// An octopus in the way of a combination loses one per blast, not one per cell that the blast
// covers. Of these pairs only the cross with the line strikes twice, so 8 becomes 6 there and 7
// elsewhere.
TEST(Combinations, HitAnOctopusOnceForEachBlast) {
    const struct {
        const char* pair;
        int hits;
    } cases[] = {{"cat1 dog2", 1}, {"cat3 dog1", 2}, {"cat3 dog3", 1}, {"bomb bomb", 1}};
    for (const auto& [pair, hits] : cases) {
        TestBoard game(std::string("grid\n . . . . . .\n ") + pair + " octopus8 . . .");
        game.swapAndClear({0, 0}, {1, 0});
        // {3, 1} is the upper right cell of the octopus placed at {2, 0}; each of its cells leads
        // to the same count.
        EXPECT_EQ(game.overlays({3, 1}).octopus->count, 8 - hits) << pair;
    }
}

// A fence starts at 3. In a run, every cleared cell hits the fences around it, so the one between
// two cats loses 2 and ends at 1, while those with a cat on one side only end at 2.
TEST(Fences, WearDownUnderRunsLinesAndCrosses) {
    TestBoard run("grid\n . . cat .\n cat+] cat+~ . .+[");
    run.swapAndClear({2, 1}, {2, 0});
    EXPECT_EQ(run.fence(Edge::leftOf({1, 0})), 1);
    EXPECT_EQ(run.fence(Edge::under({1, 1})), 2);
    EXPECT_EQ(run.fence(Edge::leftOf({3, 0})), 2);

    TestBoard line("grid\n ox1 ox1 .\n cat1 .+]+~ .");
    line.shovel({0, 0});
    line.runUntilFill();
    // The line crosses this fence and takes 1 from it, not one for each side. The fence along the
    // upper edge lies parallel to the line and keeps its 3.
    EXPECT_EQ(line.fence(Edge::leftOf({2, 0})), 2);
    EXPECT_EQ(line.fence(Edge::under({1, 1})), 3);

    TestBoard cross("grid\n cat3+] .+] . ox1 ox1");
    cross.shovel({0, 0});
    cross.runUntilFill();
    // The cross wears down the fence at its own cell by 1, and the next one further out stays at
    // 3.
    EXPECT_EQ(cross.fence(Edge::leftOf({1, 0})), 2);
    EXPECT_EQ(cross.fence(Edge::leftOf({2, 0})), 3);
}

}  // namespace
}  // namespace board::test
