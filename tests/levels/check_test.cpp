/*
 * Feeds small levels written as text to the breach finder, the catalogue check and the writer of
 * the stored form, and compares their messages or JSON. Each level comes from one helper, which
 * puts a fixed head and three open rows before the two bottom rows that a test supplies. A test
 * therefore shows only the lines that matter to it.
 */
#include "levels/check/check.h"

#include <gmock/gmock.h>

#include "board/level/level_parser.h"
#include "levels/dump.h"

namespace levels {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The chances add up to 100, so one more line such as "spawn cat 5" makes 105. The closing newline
// lets a test's settings follow directly.
constexpr std::string_view kSettings = "moves 9\nstars 1 2 3\nspawn dog 25 ox 25 duck 25 pig 25\n";
constexpr std::string_view kTopRows = "\ngrid\n. . . .\n. . . .\n. . . .\n";

/// A sound 4 x 5 level but for `settings` and its two bottom `rows`.
board::LevelConfig levelWith(int level, std::string_view settings, std::string_view rows) {
    // The test's settings come after the fixed ones, which is how a second "stars" line can spoil
    // the first. The result is dereferenced at once, so every text here has to parse.
    auto config = *board::parseLevel(std::string(kSettings).append(settings).append(kTopRows).append(rows), "test");
    config.level = level;
    return config;
}

TEST(Check, NamesEachKindOfBreach) {
    struct Case {
        int level;
        const char* settings;
        const char* rows;
        const char* breach;
    };
    // Cells are named (x, y) with y counted from the bottom: the first of the two rows is y 1, the
    // second y 0. "#+net . . ." thus puts its net at (0, 1).
    const Case cases[] = {
        {500, "target dog 5\nstars 3 3 4", ". . . .\n. . . .", "star scores"},
        {500, "target dog 5\nspawn cat 5", ". . . .\n. . . .", "add up to 105"},
        {500, "target cat 5", ". . . .\n. . . .", "nothing brings the cat"},
        {500, "target fen 5", ". . . .\n. . . .", "no target of a main level"},
        {500, "target rat 2", "rat . . .\n. . . .", "target is 2, but 1 are placed"},
        {500, "target dog 5", "bubble . . .\n. . . .", "no bubble target"},
        {500, "target bubble 1", "catstone+bubble . . .\n. . . .", "can't be uncovered"},
        {500, "target dog 5", "hatdog . . .\n. . . .", "no 'hats' line"},
        {500, "target dog 5", "#+net . . .\n. . . .", "stands on the hole (0, 1)"},
        {500, "target dog 5", "rat . . .\noctopus9 . . .", "(0, 1) holds two pieces"},
        {500, "target dog 5", "> > . .\n. . . .", "not closed rings"},
        {500, "target dog 5", "in1 # . .\n. out1 . .", "not above a hole"},
        {500, "target dog 5", "# . . .\nin1+out1 . . .", "for ever"},
        {500, "target dog 5", "# # . .\n. . . .", "no new piece can reach (0, 0)"},
        {500, "target carrot 1", "# # # #\nspawn+exit spawn spawn spawn", "can't reach an exit"},
        {500, "target dog 5", ". . . .\nox ox ox .", "a run stands at the start"},
        {225, "target dog 5", "swamp . . .\n. . . .", "level 226 introduces"},
        {1001, "target fish 1", "water2 water . .\nwater water pool .", "unbranched"},
        {2001, "target hat 10", ". . . .\n. . . .", "a round has no moves"},
    };
    for (const auto& [level, settings, rows, breach] : cases) {
        // Contains lets a level have further breaches beside the expected one.
        EXPECT_THAT(findBreaches(levelWith(level, settings, rows), false), Contains(HasSubstr(breach))) << breach;
    }
    // Two belts that face each other form the smallest closed ring, unlike "> >", whose second
    // belt leads off the ring.
    EXPECT_THAT(findBreaches(levelWith(500, "target dog 5", "> < . .\n. . . ."), false), testing::IsEmpty());
}

// The targets differ, 5 dogs against 9, so twins are told by their layout alone.
TEST(Check, FindsGapsAndTwins) {
    const std::vector<Record> records = {
        {"levelConfig_1", false, levelWith(1, "target dog 5", ". . . .\n# . . #")},
        {"levelConfig_3", false, levelWith(3, "target dog 9", ". . . .\n# . . #")},
    };
    const auto breaches = checkCatalogue(records);
    EXPECT_THAT(breaches, Contains("levelConfig_2: is missing"));
    EXPECT_THAT(breaches, Contains("levelConfig_3: has the layout of levelConfig_1"));
}

TEST(Dump, WritesCountedListsAndPackedHatOutcomes) {
    const auto level = levelWith(1, "target dog 5\nhats animal2 7", ". . . .\n. cabbage3 . .");
    // Dumped and parsed again, so that the checks see what a reader of the stored text would.
    const auto stored = core::JsonReader::parse(storedForm(level).dump());
    // A list is stored behind its length: one cabbage of count 3, second from the left in the
    // bottom row, hence x 1 and y 0.
    EXPECT_EQ(stored["obstruct"].dump(), R"([1,[[{"count":3,"type":8},{"x":1,"y":0}]]])");
    EXPECT_EQ(stored["stone"].dump(), "[0,[]]");
    EXPECT_EQ(stored["changePossible"].dump(), "[[30,[[20132,7]]]]");
    EXPECT_FALSE(stored["extraType"].exists());
}

}  // namespace
}  // namespace levels
