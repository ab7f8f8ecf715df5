/*
 * Plays single swaps on small boards written as text and compares the pieces, overlays, score and
 * targets that result. `swapAndClear` stops where the hits have landed, and `settle` carries the
 * board on from there, so what is checked between the two would be gone or changed later. Rows are
 * written from the top, but y counts from the bottom.
 */
#include "board/clearing/clearing.h"

#include "board/support/test_board.h"

namespace board::test {
namespace {

TEST(NeighbourDamage, DependsOnTheKindAndOnWhatCleared) {
    // The scores here are only what the piece itself adds to the clear. A catstone at its last
    // stage stays on the board and still pays 400 for a run.
    const struct {
        std::string piece;
        std::string afterRun;
        int runScore;
        std::string afterBlast;
        int blastScore;
    } cases[] = {
        {"cabbage2", "cabbage", 100, "cabbage2", 0},
        {"coin", "-", 100, "coin", 0},
        {"catstone4", "catstone3", 400, "catstone4", 0},
        {"catstone1", "catstone", 400, "catstone", 0},
        {"hamster3", "hamster2", 100, "hamster3", 0},
        {"rat3", "rat2", 100, "rat3", 0},
        {"grass", "-", 100, "-", 100},
        {"grass2", "grass2", 0, "grass2", 0},
        {"ice3", "ice2", 100, "ice2", 100},
        {"fish", "-", 100, "-", 100},
        {"cloud", "cat", 0, "cat", 0},
        {"carrot", "carrot", 0, "carrot", 0},
    };
    for (const auto& [piece, afterRun, runScore, afterBlast, blastScore] : cases) {
        SCOPED_TRACE(piece);
        // The cat comes down to complete three in the bottom row, and the piece stands right above
        // the first of them. For ice3 the total is 30 + 100.
        expectOutcome({"run",
                       ("\n" + piece + " . cat\n cat cat .").c_str(),
                       {2, 1},
                       {2, 0},
                       (afterRun + " . .\n - - -").c_str(),
                       30 + runScore});
        // Swapping the two dogs clears the bottom row, so the cat below the piece goes by blast
        // instead of by a run. For ice3 the total is 400 + 90 + 100 = 590.
        expectOutcome({"blast",
                       ("\n" + piece + " . .\n cat dog1 dog1").c_str(),
                       {1, 0},
                       {2, 0},
                       (afterBlast + " . -\n - - -").c_str(),
                       2 * 200 + 3 * 30 + blastScore});
    }
}

TEST(NeighbourDamage, ComesOnceForEachMarkAndNotFromALockedCell) {
    // The cabbage at (2, 1) touches the cleared cells (1, 1) and (2, 0), yet loses one layer,
    // because both belong to one mark. Each of the three cabbages pays 100 once.
    expectOutcome({"two cells of one run",
                   R"(
        . cat  cabbage3 .
        . cat  cabbage3 cabbage3
        cat .  cat      cat)",
                   {0, 0},
                   {1, 0},
                   R"(
        . -    cabbage2 .
        . -    cabbage2 cabbage2
        . cat3 -        -)",
                   70 + 3 * 100});
    // The netted cat counts towards the run but loses just its net. The cabbage above touches no
    // other cell of the run, so it stays whole and adds nothing to the 30.
    expectOutcome({"a netted cell", "\n cabbage . cat\n cat+net cat .", {2, 1}, {2, 0}, "cabbage . .\n cat - -", 30});
}

TEST(Overlays, TakeTheHitsOfTheirCellInOrder) {
    TestBoard game(R"(
        target bubble 5 web 5
        grid
        #        #           #               #         #  #
        .        .           cat             .         .  .
        cat+web2 cat+bubble2 .+bubble+web+water ox1     ox1 .)");
    game.swapAndClear({2, 1}, {2, 0});
    EXPECT_EQ(game.at({0, 0}).type, Obs::cat);
    EXPECT_EQ(game.overlays({0, 0}).spidernetwhite, 1);
    EXPECT_EQ(game.overlays({1, 0}).bubble, 1);
    // One hit takes the web from this cell and gets no further, so the bubble and the water under
    // it are still there.
    EXPECT_EQ(game.overlays({2, 0}).bubble, 1);
    EXPECT_EQ(game.overlays({2, 0}).water, Water::wet);
    EXPECT_EQ(game.score(), 30 + 1000 + 1000);
    // Still 5, since the double bubble lost a layer and none has gone yet.
    EXPECT_EQ(game.target(Obs::bubble), 5);

    game.settle();
    EXPECT_EQ(game.target(Obs::spidernetwhite), 4) << "a web that was hit does not spread";
    // Read after settling, so that the difference below holds the second swap alone.
    const int before = game.score();
    game.swapAndClear({4, 0}, {3, 0});
    EXPECT_EQ(game.target(Obs::bubble), 3);
    // The swap clears a row of six. The two bubbles go at 1500 each, which takes their target from
    // 5 to 3, and the remaining web pays 1000.
    EXPECT_EQ(game.score() - before, 2 * 200 + 6 * 30 + 2 * 1500 + 1000);
}

TEST(Overlays, ALostNetLeavesTheCellToWhatElseHoldsIt) {
    for (const std::string cell : {"cat+net+web2", "cat+net+swamp", "cabbage+net", "cat+net"}) {
        // The swapped pair clears the whole row, which reaches the cell at the far end without a
        // match of its own.
        TestBoard game("grid\n" + cell + " . ox1 ox1");
        game.swapAndClear({2, 0}, {3, 0});
        EXPECT_FALSE(game.overlays({0, 0}).spidernet);
        // The net is gone in each case, but a second web, a swamp or a cabbage still holds the
        // cell, so the plain cat alone may move.
        EXPECT_EQ(game.board.grid.isMovableGrid({0, 0}), cell == "cat+net") << cell;
    }
}

TEST(Hats, TurnIntoWhatTheRecordSays) {
    for (const std::string outcome : {"cabbage", "bomb", "dog3"}) {
        TestBoard game("target cat 9\n hats " + outcome + " 7\n grid\n # # # # #\n . . cat ox1 ox1\n hatcat cat . . .");
        game.swapAndClear({2, 1}, {2, 0});
        // The hat outlasts the run that hits it, and what it turns into appears only while the
        // board settles.
        EXPECT_TRUE(game.at({0, 0}).isHat());
        game.settle();
        EXPECT_EQ(pictureOf(game.board.grid, {0, 0, 1, 1}), outcome + '\n');
        // The hat counts as a cat, so the run of three takes the target from 9 to 6.
        EXPECT_EQ(game.target(Obs::cat), 6);
    }
}

TEST(ClearAll, ScoresEachHitAndStopsAtWhatNoHitFinishes) {
    TestBoard game(R"(grid
        ice3 catstone3 grass2 carrot    .        .
        cat  cat+net   cloud  dog+water octopus2 .
        ox1  ox1       #      #         #        #)");
    // Marks the cat at the left of the middle row. `clearAll` then passes it over: it is still
    // there afterwards and adds nothing to the score.
    game.at({0, 1}).justMatch = 1;
    clearAll(game.board);
    // The catstone takes two hits, from 3 down to its last stage, and then stays. Grass2, the
    // carrot, the cloud and the octopus are not worn down at all, so repeating hits until the
    // board is empty would never end.
    EXPECT_EQ(game.picture(), tidy(R"(
        -    catstone  grass2 carrot    octopus  octopus
        cat  -         cloud  -         octopus  octopus
        -    -         #      #         #        #)"));
    // An obstacle pays twice for each hit, and the netted cat once for each of its two.
    EXPECT_EQ(game.score(), 3 * 2 * 100 + 2 * 2 * 400 + 2 * 10 + 10 + 2 * 150);
    EXPECT_EQ(game.overlays({3, 1}).water, Water::wet);
    game.settle();
}

}  // namespace
}  // namespace board::test
