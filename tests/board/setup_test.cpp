/*
 * Checks what happens before the first move: which level records GameModel::create accepts, what
 * it fills in at random, and which scenery is derived from the finished grid. A record is parsed
 * from text by recordOf, or fetched through a CSVFileReader, and create then gives either a model
 * or an error. The error must name the record as levelConfig_ with its number, since a level may
 * consist of several records.
 */
#include "board/grid/scenery.h"
#include "board/level/csv_file_reader.h"
#include "board/matching/move_search.h"
#include "board/support/test_board.h"

namespace board::test {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// Whatever the seed, the random cells must form no run and leave a move, and the placed pieces
// must keep their kind: the pig, the hat, the animal and the balloon with its count of 7.
TEST(Start, HasNoRunAndAMoveAndKeepsWhatWasPlaced) {
    const LevelConfig config = recordOf(R"(
        spawn cat 30 dog 30 ox 30 cloud 10
        hats coin 1
        grid
        any any any    any any
        any pig hatany any any
        any any animal any balloonany7
        any any any    any any)");
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const auto model = *GameModel::create({config}, {.seed = seed});
        const Grid& grid = model->getGrid();
        for (const Cell cell : grid.total()) ASSERT_FALSE(findRun(grid, cell));
        // deathCheck gives true when the board still has a move.
        ASSERT_TRUE(deathCheck(grid));
        ASSERT_EQ(grid.getObjInfo({1, 2}).type, Obs::pig);
        ASSERT_TRUE(grid.getObjInfo({2, 2}).isHat());
        ASSERT_TRUE(grid.getObjInfo({2, 1}).isNormal());
        ASSERT_EQ(grid.getObjInfo({4, 1}).labelCount, 7);
    }
}

// Each record has one flaw, and the reason must tell which. The pair of ox1 in most of them
// provides a move, so that the board is not refused for being dead instead. The first two have no
// such pair: two cells can't hold a run, and three cells of nothing but cats always are one. In
// the last record, what falls into in1 comes out again right above it.
TEST(Start, ARecordThatCanNotBePlayedIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"grid\n any any", "no shuffle"},
        {"spawn cat 100\n grid\n any any any", "no shuffle"},
        {"spawn cat 50 dog 49\n grid\n ox1 ox1", "add up to 99"},
        {"spawn cloud 100\n grid\n ox1 ox1", "no animal"},
        {"spawn cat 50 bubble 50\n grid\n ox1 ox1", "can't spawn"},
        {"grid\n ox1 ox1 hatcat", "hats"},
        {"grid\n ox1 ox1 cat4", "count 4"},
        {"grid\n ox1 . .\n ox1 octopus9 .", "count 9"},
        {"grid\n ox1 . #\n ox1 octopus .", "overlaps"},
        {"grid\n ox1+> ox1", "closed loop"},
        {"grid\n ox1+out1\n ox1+in1", "circle"},
    };
    for (const auto& [text, reason] : cases) {
        // The 7 becomes the level of the record, and the message has to carry it.
        const auto model = GameModel::create({recordOf(text, 7)}, {});
        ASSERT_FALSE(model) << text;
        EXPECT_THAT(model.error().message, testing::AllOf(HasSubstr("levelConfig_7"), HasSubstr(reason)));
    }
}

TEST(Start, ATallBoardLeavesCellsEmptyOnlyInItsFirstWindow) {
    // Of 14 rows the first window holds 5 to 13. The rows under it must stay full, or the window would drain into them:
    // through an empty cell there, or through a portal from there up into the window, once the window has come down.
    struct Portal {
        // Rows, counted from the bottom: pieces enter the portal in row from and come out in row
        // to.
        int from;
        int to;
    };
    // Builds 14 rows of 9 cells as two grids of equal size, the second of which lays the portal's
    // marks over the pieces of the first. The entry stands in column 1 and the exit in column 0.
    const auto tallBoard = [](std::optional<int> emptyRow, std::optional<Portal> portal) {
        std::string cells = "grid";
        std::string marks = "\ngrid";
        for (int y = 13; y >= 0; --y) {
            // An emptyRow without a value equals no y, and then every cell is filled.
            cells +=
                y == emptyRow ? "\n empty any any any any any any any any" : "\n any any any any any any any any any";
            marks += portal && y == portal->to     ? "\n out1 . . . . . . . ."
                     : portal && y == portal->from ? "\n . in1 . . . . . . ."
                                                   : "\n . . . . . . . . .";
        }
        return cells + marks;
    };
    struct Case {
        std::optional<int> emptyRow;
        std::optional<Portal> portal;
        bool accepted;
    };
    // Row 5 is the lowest of the first window, so it may have an empty cell and row 4 may not. A
    // portal with both ends in the window is accepted. From 1 up to 3 is refused although both
    // rows lie under the window, while the way down from 3 to 1 is accepted.
    const Case cases[] = {
        {5, {}, true},
        {4, {}, false},
        {0, {}, false},
        {{}, Portal{6, 8}, true},
        {{}, Portal{4, 8}, false},
        {{}, Portal{1, 3}, false},
        {{}, Portal{3, 1}, true},
    };
    for (const Case& test : cases) {
        const auto model = GameModel::create({recordOf(tallBoard(test.emptyRow, test.portal), 7)}, {});
        ASSERT_EQ(static_cast<bool>(model), test.accepted)
            << "an empty cell in row " << test.emptyRow.value_or(-1) << ", a portal from row "
            << (test.portal ? test.portal->from : -1) << " to row " << (test.portal ? test.portal->to : -1);
        if (!test.accepted) {
            EXPECT_THAT(model.error().message, HasSubstr("below the window"));
        }
    }
}

// With fishGroupLevel 7, level 1001 starts its group at 1001 + 7 = 1008, and seven pages reach up
// to 1014.
TEST(Start, AFishAdventureNeedsAllSevenPagesOfItsGroup) {
    std::vector<std::string> asked;
    CSVFileReader reader([&](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        // The path was added just before, so the size is 1 at the first call. Six pages are
        // delivered and the seventh is missing.
        return asked.size() < 7 ? std::optional("grid\n .") : std::nullopt;
    });
    const auto model = GameModel::createConfigWithLevel(reader, 1001, {.fishGroupLevel = 7});
    ASSERT_FALSE(model);
    EXPECT_THAT(asked.front(), HasSubstr("levelConfig_1008"));
    EXPECT_THAT(model.error().message, HasSubstr("levelConfig_1014"));
}

// Seven equal pages with a pool and water are accepted first, which shows that nothing else in the
// page is at fault when the changed one is refused.
TEST(Start, AFishPageThatWouldFinishByItselfIsRefused) {
    std::string text = "grid\n . . . . . . . . .\n pool . ox1 ox1 water . . . .";
    for (int y = 0; y < 7; ++y) text += "\n . . . . . . . . .";
    std::vector pages(7, recordOf(text, 1001));
    EXPECT_TRUE(GameModel::create(pages, {}));

    // Only the last page loses its water. It gets a number of its own, so that the message can
    // show which of the seven was meant.
    pages.back().level = 1007;
    std::erase_if(pages.back().ground, [](const Placement& placement) { return placement.type == Obs::water; });
    EXPECT_THAT(GameModel::create(pages, {}).error().message, HasSubstr("levelConfig_1007"));
}

// The board has a hole inside at {1, 1} and one at its corner, {3, 0}. The inner hole needs a
// piece in each of its four corners, the other only one, UPLEFT, where it meets the board. The
// list names 13 of the 18 pieces, and the size check catches any that are doubled or left out.
TEST(Scenery, EveryCornerOfTheOutlineGetsOnePiece) {
    using enum Direction;
    const TestBoard game("grid\n ox1 ox1 . .\n . # . .\n . . . #");
    const auto pieces = getBorderArray(game.board.grid, game.board.grid.total());
    EXPECT_THAT(pieces, IsSupersetOf<BorderPiece>({{2, {0, 0}, DOWNLEFT},
                                                   {6, {0, 0}, UPLEFT},
                                                   {3, {1, 0}, DOWNLEFT},
                                                   {1, {2, 0}, DOWNRIGHT},
                                                   {9, {3, 2}, DOWNRIGHT},
                                                   {8, {3, 2}, UPRIGHT},
                                                   {12, {0, 2}, UPRIGHT},
                                                   {4, {0, 2}, UPLEFT},
                                                   {11, {3, 0}, UPLEFT},
                                                   {11, {1, 1}, UPLEFT},
                                                   {13, {1, 1}, DOWNLEFT},
                                                   {14, {1, 1}, DOWNRIGHT},
                                                   {7, {1, 1}, UPRIGHT}}));
    EXPECT_EQ(pieces.size(), 14U + 4U);
    EXPECT_THAT(getSideBorderArray(game.board.grid), testing::SizeIs(4));
}

// Cells are 64 wide and positions are measured from the middle of cell {0, 0}. The entry lies on
// the lower edge of its cell, at -32, and the way out on the upper edge, at +32, with x = 2 * 64 =
// 128. The box stands 68 under the middle of the exit's cell, 4 below its edge.
TEST(Scenery, DoorsAndExitsStandInTheWayOfTheFall) {
    const TestBoard game("grid\n ox1 ox1 #\n .+in1 # .+out1+exit");
    std::vector<std::pair<bool, Point>> doors;
    for (const TransDoor& door : getTransDoors(game.board.grid)) doors.emplace_back(door.isEntry, door.position);
    EXPECT_THAT(doors, UnorderedElementsAre(std::pair{true, Point{0, -32}}, std::pair{false, Point{128, 32}}));
    EXPECT_EQ(getBoxPosition(game.board.grid, {2, 0}), (Point{128, -68}));
}

}  // namespace
}  // namespace board::test
