/*
 * Checks how pieces fall into gaps, how carrots leave and return, and how new pieces are drawn by
 * weight. Some tests write a small board as text, let it run and compare pictures or counts, while
 * others drive one class directly, such as CarrotConfig or FallPropData. The last line of a grid
 * is row 0, and a cell is 64 units high.
 */
#include "board/clearing/piece_changes.h"
#include "board/support/test_board.h"

namespace board::test {
namespace {

TEST(Gravity, FillsGapsAlongTheWaysThatAreOpen) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"straight down", "cat\n dog\n empty\n empty", "-\n -\n cat\n dog"},
        {"past a blocker, from the right first", "cat cabbage dog\n # empty #", "cat cabbage -\n # dog #"},
        {"then from the left", "cat cabbage dog\n # empty #\n # empty #", "- cabbage -\n # cat #\n # dog #"},
        {"not through a side fence", "cat cabbage dog\n # empty+] #", "- cabbage dog\n # cat #"},
        {"not over a fence or out of a net", "cat+_ # dog+net\n empty empty empty", "cat # dog\n - - -"},
        {"through a portal", "cat # empty+out1\n dog+in1 # empty", "- # cat\n - # dog"},
        {"not into a portal's exit whose entry is held", "cat+net+in1 # dog coin\n # # # empty+out1",
         "cat # dog coin\n # # # -"},
    };
    for (const auto& [name, before, after] : cases) {
        // Holes along the top keep new pieces out, and two lines under more holes keep a move on the board.
        LevelConfig config = recordOf(std::string("grid\n") + before);
        // Taken before the board grows, so that only the part from the table is compared. A case 3
        // wide gets columns 3 to 5: column 3 is all holes, and 4 and 5 hold an ox1 each in row 0.
        const Area area{0, 0, config.width, config.height};
        config.width += 3;
        config.height += 1;
        for (const Cell cell : Area{0, 0, config.width, config.height}) {
            if (cell.x > area.width && cell.y == 0) {
                config.obstruct.push_back({Obs::ox, 1, cell});
            } else if (!area.contains(cell)) {
                config.stone.push_back(cell);
            }
        }
        const TestBoard game({config});
        EXPECT_EQ(pictureOf(game.board.grid, area), tidy(after)) << name;
    }
}

TEST(Gravity, AColumnFallsAsOneAndKeepsItsSpeed) {
    TestBoard game("grid\n cat2 # #\n dog # #\n ox # #\n dog2 ox1 ox1");
    const StructObjInfo& top = game.at({0, 3});
    for (const int y : {0, 1}) vacate(game.board, game.at({0, y}), Departure::vanished);
    game.controller().setTouchEnabled(false);
    game.board.stateConfig.setFillDelay(0);
    // The first tick starts the fall. The other 15 are a quarter of a second, in which the piece
    // drops 1024 * 0.25 * 0.25 = 64, one cell.
    game.step(1 + 15);
    EXPECT_FLOAT_EQ(top.position.y, 3 * 64 - 1024 * 0.25F * 0.25F);
    EXPECT_FLOAT_EQ(game.at({0, 3}).position.y - game.at({0, 2}).position.y, 64);
    // Two cells take sqrt(128 / 1024) seconds.
    EXPECT_EQ(15 + game.runUntil([&] { return !top.motion; }), 22);
    // The reference stays with the piece and not with its old cell, so it now reads two cells
    // lower.
    EXPECT_EQ(top.position, centreOf({0, 1}));
}

TEST(Gravity, ALongSlideNeverTurnsBack) {
    StructObjInfo slot;
    slot.cell = {40, 0};
    slot.setNext(Motion::Kind::slideRight, centreOf({0, 40}));
    while (!slot.fillDone) {
        const float before = slot.position.y;
        slot.toFall();
        // ASSERT and not EXPECT, as a slot that stalled or turned back might never set fillDone,
        // and the loop would not end.
        ASSERT_GT(before - slot.position.y, 4);
        ASSERT_LT(before - slot.position.y, kCellSize / 2);
    }
}

TEST(Carrots, LeaveAtAnExitAndCallTheNext) {
    TestBoard game("target carrot 2\n grid\n carrot # #\n cat+exit ox1 ox1");
    game.shovel({0, 0});
    game.runUntil([&] { return game.target(Obs::carrot) == 1; });
    // Ten for the shovelled cat and 10000 for the carrot.
    EXPECT_EQ(game.score(), 10 + 10000);
    game.step(2);
    EXPECT_EQ(game.count(Obs::carrot), 1);
}

TEST(Carrots, AreDueAtExactlySevenMovesAndNeverMoreThanWanted) {
    const auto isDueAfter = [](int moves) {
        CarrotConfig carrots(2, 1);
        while (moves-- > 0) carrots.incRound();
        return carrots.takeIfDue();
    };
    EXPECT_FALSE(isDueAfter(6));
    EXPECT_TRUE(isDueAfter(7));
    // A turn that was not taken is lost: the eighth move does not catch up on the seventh.
    EXPECT_FALSE(isDueAfter(8));

    CarrotConfig carrots(1, 0);
    EXPECT_TRUE(carrots.takeIfDue());
    carrots.enableFall();
    // The one carrot wanted is already taken, so enabling falls brings no second.
    EXPECT_FALSE(carrots.takeIfDue());
}

TEST(Spawns, FollowTheOddsOfTheRecord) {
    const LevelConfig config = recordOf("spawn cat 60 dog 20 hat 20\n hats animal2 1 coin 3\n grid\n .");
    core::Random random(1);
    FallPropData odds(config, random);
    Tally drawn;
    for (int i = 0; i < 10'000; ++i) {
        ++drawn[odds.createObjType()];
        const PieceKind outcome = odds.getHatFallType();
        if (outcome.type == Obs::gamecoin) ++drawn[outcome.type];
        ASSERT_EQ(outcome.count, outcome.type == Obs::gamecoin ? 1 : 2);
    }
    // Hats are 2000 of the draws and split by the odds of the animals, 60 to 20, into 1500 and
    // 500. Coins are 3 of 4 hat outcomes. The margin is about three standard deviations.
    for (const auto& [type, expected] :
         Tally{{Obs::cat, 6000}, {Obs::dog, 2000}, {Obs::hatcat, 1500}, {Obs::hatdog, 500}, {Obs::gamecoin, 7500}}) {
        EXPECT_NEAR(drawn[type], expected, 150);
    }
    EXPECT_EQ(drawn.size(), 5U);
}

}  // namespace
}  // namespace board::test
