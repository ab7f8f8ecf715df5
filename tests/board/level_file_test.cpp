/*
 * Checks the text format of a level and the reader that loads and keeps levels. parseLevel() turns
 * text into a config or into an error that names the file and line. CSVFileReader gets its text
 * from a function passed to it, so the tests can count the reads and play a missing file without
 * touching the disk.
 */
#include <gmock/gmock.h>

#include "board/level/csv_file_reader.h"
#include "board/level/level_parser.h"

namespace board {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelFile, GridsLieOverEachOtherWithRowZeroAtTheBottom) {
    const auto level = parseLevel(R"(
moves 20  // a comment
target bubble 1 carrot 2
stars 10 20 30
spawn cat 60 hat 40
hats animal1 3 bomb 1

grid
carrot  cat2      #
.       cabbage2  rat

grid
out1    bubble3+] .
>+exit  belt0,0   in1+spawn
)",
                                  "level");
    ASSERT_TRUE(level) << level.error().message;
    EXPECT_EQ(level->width, 3);
    EXPECT_EQ(level->height, 2);
    EXPECT_THAT(level->target, ElementsAre(Target{Obs::bubble, 1}, Target{Obs::carrot, 2}));
    EXPECT_THAT(level->changePossible,
                ElementsAre(HatOutcome{Obs::animalrandom, 2, 3}, HatOutcome{Obs::special, 1, 1}));
    EXPECT_THAT(level->stone, ElementsAre(Cell{2, 1}));
    EXPECT_THAT(level->box, ElementsAre(Cell{0, 0}));
    EXPECT_THAT(level->fall, ElementsAre(Cell{2, 0}));
    // The entry comes first: in1 stands at (2, 0) and out1 at (0, 1).
    EXPECT_THAT(level->connect, ElementsAre(Portal{{2, 0}, {0, 1}}));
    // Placements keep the reading order, top row first and left to right, and ElementsAre insists
    // on it. A kind without a number gets its own default, here 1 for the carrot and 3 for the
    // rat.
    EXPECT_THAT(level->obstruct, ElementsAre(Placement{Obs::carrot, 1, {0, 1}}, Placement{Obs::cat, 2, {1, 1}},
                                             Placement{Obs::cabbage, 2, {1, 0}}, Placement{Obs::rat, 3, {2, 0}}));
    EXPECT_THAT(level->ground, ElementsAre(Placement{Obs::bubble, 3, {1, 1}}, Placement{Obs::line, 2, {1, 1}},
                                           Placement{Obs::streak, 1, {0, 0}}, Placement{Obs::streak, 0, {1, 0}}));
}

TEST(LevelFile, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"moves 3", "f:1: the level has no grid"},
        {"\nmoves many", "f:2: 'many' is no count"},
        {"stars 1 2", "f:1: expected 3 value(s), found 2"},
        {"target cat", "f:1: expected pairs"},
        {"speed 3", "f:1: unknown setting 'speed'"},
        {"grid\n. .\n. . .", "f:3: expected 2 value(s), found 3"},
        {"grid\n. cow", "f:2: unknown kind 'cow'"},
        {"grid\n. .\n\ngrid\n.", "f:4: the grids differ in size"},
        {"grid\n. >", "f:2: the belt leaves the board"},
        {"grid\noctopus .\n. .", "f:2: the octopus leaves the board"},
        {"grid\nin4 .\n. .", "f:2: portal 4 has only one end"},
    };
    for (const auto& [text, message] : cases) {
        const auto level = parseLevel(text, "f");
        ASSERT_FALSE(level) << text;
        EXPECT_THAT(level.error().message, HasSubstr(message));
    }
}

TEST(CSVFileReader, KeepsRecordsAndReportsMissingOnes) {
    int reads = 0;
    CSVFileReader reader([&](const std::string& path) -> std::optional<std::string> {
        ++reads;
        if (path == "levels/levelConfig_9.txt") return std::nullopt;
        return "ragingox 20\ngrid\n. .";
    });
    EXPECT_EQ(reader.getRecordConfig(7)->extraType, 20);
    EXPECT_EQ(reader.findRecord(7)->level, 7);
    EXPECT_EQ(reads, 1);
    // The guide gets the same text, yet its ragingox 20 ends up as 0.
    EXPECT_EQ(reader.getGuideConfig("2_1", 2)->extraType, 0);
    EXPECT_THAT(reader.getRecordConfig(9).error().message, HasSubstr("levelConfig_9.txt"));
}

TEST(CSVFileReader, MapPositionsTakeAnySeparatorAndMissingNumbersAreZero) {
    const CSVFileReader reader([](const std::string&) { return "2\n(-15,8) 4"; });
    // The leading 2 matches the number of positions. The minus is passed over like the brackets
    // and the comma, so -15 reads as 15, and the 4 has no partner and gets 0.
    EXPECT_THAT(reader.getMapPos("map1.txt"), ElementsAre(MapPosition{15, 8}, MapPosition{4, 0}));
}

}  // namespace
}  // namespace board
