/*
 * Plays small boards written as text and checks what obstacles do when a turn passes, or when a
 * run or a booster reaches them. Rows are written from the top down while y counts up from the
 * bottom, so the last row of a picture is y 0. A test builds a TestBoard, drives it with calls
 * such as passTurn, play or swapAndClear, and then compares the picture, the overlays or the
 * counters. The tall boards at the end look at the window instead: how it sweeps, follows its
 * target and seals the rows above it.
 */
#include <set>

#include "board/clearing/piece_changes.h"
#include "board/obstacles/moving_obstacles.h"
#include "board/obstacles/spreading_obstacles.h"
#include "board/support/test_board.h"

// The two lines of oxen on these boards are never played: they keep a board from being dead.
namespace board::test {
namespace {

// Each case is one row of cells that goes through one turn. The compared picture holds pieces and
// their counts but no nets, fences or belts, which is why cat+net comes out as plain cat.
TEST(Obstacles, TakeTheirTurn) {
    // In "cat cat+] rat cat" the fence turns the rat to the right. The cat that it displaces
    // completes a run across the fence, and that run hits the rat beside it, so the rat ends at 2
    // instead of 3. For the charged stone, the three dogs change first and the "." gives the
    // fourth cat, while the old cat and the coin stay as they are.
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"a rat takes the only open way", "dog+] rat cat", "dog cat rat3"},
        {"rats don't jump onto rats or held pieces", "cabbage rat rat cat+net", "cabbage rat3 rat3 cat"},
        {"a piece is displaced only once", "rat cat rat", "cat rat3 rat3"},
        {"a displaced piece may complete a run", "cat cat+] rat cat", "- - - rat2"},
        {"grass prefers an ordinary animal", "bomb grass cat", "bomb grass grass"},
        {"grass takes a special otherwise", "coin grass cat3", "coin grass grass"},
        {"grass spares what is held", "dog+net grass carrot", "dog grass carrot"},
        {"a belt carries everything on and jumps back", "cat+> cabbage+> dog+belt0,0", "dog cat cabbage"},
        {"a belt may complete a run", "cat cat dog+> cat+<", "- - - dog"},
        {"balloons count down and leave from 1", "ballooncat3 balloondog", "balloon2 -"},
        {"a charged stone makes four cats, of other animals first", "dog cat catstone1 dog . coin dog",
         "cat cat catstone4 cat cat coin cat"},
    };
    for (const auto& [name, before, after] : cases) {
        LevelConfig config = recordOf(std::string("grid\n") + before);
        const Area row{0, 0, config.width, 1};
        config.height = 3;
        // Adds two rows over the tested one: the pair of oxen at the left of row 2, and stones
        // everywhere else. Row 1 is all stone, so nothing falls into the tested row and a cleared
        // cell still shows as "-" after the turn.
        for (const Cell cell : Area{0, 1, config.width, 2}) {
            if (cell.y == 2 && cell.x < 2) {
                config.obstruct.push_back({Obs::ox, 1, cell});
            } else {
                config.stone.push_back(cell);
            }
        }
        TestBoard game({config});
        game.passTurn();
        EXPECT_EQ(pictureOf(game.board.grid, row), tidy(after)) << name;
    }
}

// Shovelling the first coin leaves the balloon at 5, as a booster alone does not start the
// obstacles' turn. The swap of cat and dog makes no run and costs the balloon nothing yet, but it
// arms the obstacles. The second shovel then lets that turn happen, and the balloon goes to 4.
TEST(Obstacles, AreArmedByASwapThatFailsButNotByABooster) {
    TestBoard game("grid\n # # # # # # #\n ballooncat5 cat dog coin coin ox1 ox1");
    game.shovel({3, 0});
    game.settle();
    EXPECT_EQ(game.at({0, 0}).labelCount, 5);
    game.play({1, 0}, {2, 0});
    EXPECT_EQ(game.at({0, 0}).labelCount, 5);
    game.shovel({4, 0});
    game.settle();
    EXPECT_EQ(game.at({0, 0}).labelCount, 4);
}

// The swap puts three cats into row 0, right under the left grass, which is cleared. The other
// grass has a dog beside it that it could take, yet the count stays at 1 for this turn. Only the
// next turn, in which no grass was hit, brings it to 2.
TEST(Grass, RestsAfterAMoveThatHitIt) {
    TestBoard game("grid\n # # # # # #\n grass . cat # grass dog\n cat cat . # ox1 ox1");
    game.play({2, 1}, {2, 0});
    EXPECT_EQ(game.count(Obs::grass), 1);
    game.passTurn();
    EXPECT_EQ(game.count(Obs::grass), 2);
}

TEST(DelayedObstacles, LeaveAloneAPieceThatHasGoneMeanwhile) {
    // The list deduces one pair type for both entries, so the two functions must keep the same
    // signature.
    for (const auto& [obstacle, act] : {std::pair{"grass", &MudConquer}, std::pair{"catstone1", &checkCatStone}}) {
        TestBoard game(std::string("grid\n # # # # #\n dog ") + obstacle + " # ox1 ox1");
        game.controller().setTouchEnabled(false);
        act(game.board);
        // The dog is the piece beside the obstacle, and it goes after the act has begun but before
        // its delay is over. When the delay ends, nothing may appear in the empty cell, and the
        // grass factor may not be left waiting.
        vacate(game.board, game.at({0, 0}), Departure::vanished);
        game.step(2 * timing::kTicksPerSecond);
        EXPECT_TRUE(game.at({0, 0}).isNULL());
        EXPECT_NE(game.board.factors.getModeState(Factor::grass), ModeState::wait);
    }
}

// The cat is the only neighbour without a web, so the first turn covers it and raises the target
// from 1 to 2. In the second turn no cell is left to spread to: the cat gets locked instead, and
// the target stays at 2.
TEST(Webs, SpreadAndRaiseTheTargetOrBringTheSpider) {
    TestBoard game("target web 1\n grid\n coin+web cat # ox1 ox1");
    game.passTurn();
    EXPECT_EQ(game.overlays({1, 0}).spidernetwhite, 1);
    EXPECT_EQ(game.target(Obs::spidernetwhite), 2);
    game.passTurn();
    EXPECT_TRUE(game.overlays({1, 0}).isLocked());
    EXPECT_EQ(game.target(Obs::spidernetwhite), 2);
}

// A piece in a swamp goes from caught to halfSunk in one turn and is swallowed in the next. The
// dog above then falls into the cell and is caught at once, starting from the first step.
// Swallowing pays no score.
TEST(Swamps, CatchSinkAndSwallow) {
    TestBoard game("grid\n # # #\n dog # #\n cat+swamp ox1 ox1");
    EXPECT_EQ(game.overlays({0, 0}).swamp, Swamp::caught);
    game.passTurn();
    EXPECT_EQ(game.overlays({0, 0}).swamp, Swamp::halfSunk);
    game.passTurn();
    EXPECT_EQ(game.picture(), tidy("# # #\n - # #\n dog ox1 ox1"));
    EXPECT_EQ(game.overlays({0, 0}).swamp, Swamp::caught);
    EXPECT_EQ(game.score(), 0);
}

// The run clears the cat out of the swamp and the dog falls in during the same turn. That turn
// must not sink the newcomer as well, so it is still caught afterwards and becomes halfSunk one
// turn later.
TEST(Swamps, OneThatWasFreedSkipsAStep) {
    TestBoard game("grid\n # # # # #\n dog . cat # #\n cat+swamp cat . ox1 ox1");
    game.play({2, 1}, {2, 0});
    EXPECT_EQ(game.at({0, 0}).type, Obs::dog);
    EXPECT_EQ(game.overlays({0, 0}).swamp, Swamp::caught);
    game.passTurn();
    EXPECT_EQ(game.overlays({0, 0}).swamp, Swamp::halfSunk);
}

// The shape follows from which of the four neighbours are swamps too. A side piece joins to the
// right at 0, downwards at 90 and to the left at -180. The tile at {1, 0} has neighbours left,
// right and above, hence tType.
TEST(Swamps, JoinTheirPicturesUp) {
    using enum SwampTile::Shape;
    TestBoard game("grid\n . swamp . ox1 ox1\n swamp swamp swamp . swamp");
    const struct {
        Cell cell;
        SwampTile::Shape shape;
        int rotation;
    } tiles[] = {{{0, 0}, side, 0}, {{1, 0}, tType, 0}, {{2, 0}, side, -180}, {{1, 1}, side, 90}, {{4, 0}, single, 0}};
    for (const auto& [cell, shape, rotation] : tiles) {
        EXPECT_EQ(game.overlays(cell).swampTile.shape, shape);
        EXPECT_EQ(game.overlays(cell).swampTile.rotation, rotation);
    }
}

// The four belts form a clockwise loop, so the cat moves from {0, 1} to {1, 1} and takes its net
// and both bubble layers along. A corner that is entered going up and left sideways is rising; one
// that is entered sideways and left going down is falling.
TEST(Belts, CarryOverlaysAndKnowTheirShape) {
    TestBoard game("grid\n cat+net+bubble2+> dog+v ox1\n .+^ .+< ox1");
    game.passTurn();
    EXPECT_TRUE(game.overlays({1, 1}).spidernet);
    EXPECT_EQ(game.overlays({1, 1}).bubble, 2);
    EXPECT_EQ(game.at({1, 1}).type, Obs::cat);
    EXPECT_EQ(game.board.grid.getPosInfo({0, 1}).belt->cornerDir, BeltCorner::rising);
    EXPECT_EQ(game.board.grid.getPosInfo({1, 1}).belt->cornerDir, BeltCorner::falling);
}

// With 2 moves, the swap leaves 1 and the balloon adds 5, which makes 6. With 1 move, the swap
// uses up the last one and the count must stay at 0.
TEST(Balloons, GiveFiveMovesUnlessTheLastMoveClearsThem) {
    for (const int moves : {2, 1}) {
        TestBoard game("moves " + std::to_string(moves) + "\n grid\n . . cat\n ballooncat9 cat .");
        game.swapAndClear({2, 1}, {2, 0});
        EXPECT_EQ(game.model.getMoveCount(), moves == 1 ? 0 : 6);
    }
}

// The counts 1, 2 and 3 change places between the cells but none is lost or doubled, so their
// product stays 6. Three counts have 3 * 2 * 1 = 6 orders, and all of them must turn up within the
// 40 turns.
TEST(Hamsters, AreDealtOutOverTheirCellsWithTheirHits) {
    TestBoard game("grid\n hamster1 hamster2 hamster3 ox1 ox1");
    std::set<std::string> seen;
    for (int turn = 0; turn < 40; ++turn) {
        game.passTurn();
        seen.insert(game.picture());
        ASSERT_EQ(game.at({0, 0}).count * game.at({1, 0}).count * game.at({2, 0}).count, 6);
    }
    EXPECT_EQ(seen.size(), 6U);
}

// An octopus covers two by two cells from its lower left one. The run touches the first octopus
// with two cells, {2, 0} and {3, 0}, but counts as one hit. The sweep that follows spares the
// carrot and the other octopus, which keeps its 3, and takes one layer off the cabbage.
TEST(Octopus, TakesOneHitARunAndSweepsTheWindowWhenBeaten) {
    TestBoard game(R"(grid
        # #   #        #   #        # #
        . .   .        .   .        . carrot
        . .   octopus1 .   octopus3 . cabbage2
        . cat cat      .   cat      . .)");
    game.swapAndClear({4, 0}, {3, 0});
    EXPECT_EQ(game.overlays({2, 1}).octopus->count, 0);
    game.runUntil([&] { return !game.overlays({2, 1}).octopus; });
    game.runUntilFill();
    EXPECT_EQ(game.picture(), tidy(R"(
        # # # # #       #       #
        - - - - octopus octopus carrot
        - - - - octopus octopus cabbage
        - - - - -       -       -)"));
    EXPECT_EQ(game.overlays({4, 1}).octopus->count, 3);
}

/// A board of 3 by 15 with a move in every window, and cabbages in the given rows.
std::string tallBoard(const std::set<int>& cabbageRows) {
    // The target of 9 is more than the one or two cabbages that the tests below place.
    std::string text = "target cabbage 9\n grid\n";
    // The top row comes first in the text, so y runs downwards. Lines of cat and dog alternate in
    // the right column, so two neighbouring ones can be swapped wherever the window stands.
    for (int y = 14; y >= 0; --y)
        text += std::string(cabbageRows.contains(y) ? "cabbage" : "coin") + " # " + (y % 2 ? "cat1" : "dog1") + '\n';
    return text;
}

// Of 15 rows the window shows 9, so it rests at bottom 6. While the opening runs, the scroll has
// to reach 0 and come back to 6 cells. The last drag would join two lines, but {2, 5} lies under
// the window and is refused.
TEST(TallBoard, OpensWithASweepToTheBottomAndBack) {
    auto model = *GameModel::create({recordOf(tallBoard({14}))}, {});
    EXPECT_EQ(model->getGrid().window().bottom, 6);
    float lowest = model->getScroll();
    for (model->start(); model->getPhase() == Phase::busy; model->updateFrame())
        lowest = std::min(lowest, model->getScroll());
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(model->getScroll(), 6 * kCellSize);
    EXPECT_EQ(model->getGrid().window().bottom, 6);
    EXPECT_FALSE(model->getGameController().drag({2, 6}, {2, 5}));
}

TEST(TallBoard, FollowsItsTargetAndSealsWhatItLeaves) {
    // The higher cabbage decides, not the one in row 1. Row 9 is high enough for the window to
    // stay at 6. Rows 8 and 7 bring it down until they lie five rows above its bottom, 8 - 5 = 3
    // and 7 - 5 = 2. For row 3 that would be -2, so it stops at 0.
    for (const auto& [row, base] : {std::pair{9, 6}, {8, 3}, {7, 2}, {3, 0}}) {
        TestBoard game(tallBoard({row, 1}));
        game.passTurn();
        const Grid& grid = game.board.grid;
        ASSERT_EQ(grid.window().bottom, base);
        // The window's top row is base + 8. All rows above it have turned to stone, and isTop has
        // moved down to that row alone.
        for (int y = base; y < 15; ++y) {
            EXPECT_EQ(grid.isStone({0, y}), y > base + 8);
            EXPECT_EQ(grid.getPosInfo({0, y}).isTop, y == base + 8);
        }
    }
}

}  // namespace
}  // namespace board::test
