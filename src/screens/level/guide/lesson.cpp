/*
 * Finds the tutorial of a level in a table sorted by level and builds the names of its boards from
 * the row found. A row serves its own level and those after it, up to the next row.
 */
#include "screens/level/guide/lesson.h"

#include <algorithm>
#include <array>

#include "board/level/level_manager.h"

namespace screens {
namespace {

using enum Lesson::Twist;

struct Row {
    int level;
    int boards;
    board::Cell from;
    board::Cell to;
    float linger = 0;
    Lesson::Twist twist = none;
};

// The rows must rise by level, as the binary search relies on it.
constexpr auto kLessons = std::to_array<Row>({
    {1, 1, {2, 2}, {2, 1}},
    {2, 2, {3, 2}, {3, 1}},
    {3, 2, {1, 0}, {1, 1}},
    {4, 2, {2, 3}, {2, 2}, 1.5F},
    {5, 1, {1, 2}, {2, 2}},
    {8, 1, {2, 2}, {2, 1}},
    {11, 1, {3, 1}, {3, 0}, 0.5F},
    {16, 1, {3, 2}, {3, 1}},
    {26, 1, {3, 2}, {3, 1}},
    {31, 1, {3, 2}, {3, 1}, 0.5F},
    {56, 1, {3, 2}, {3, 1}},
    {65, 1, {3, 2}, {3, 1}},
    {106, 2, {4, 3}, {3, 3}},
    {136, 2, {2, 3}, {2, 2}},
    {151, 2, {2, 3}, {2, 2}, 0.5F},
    {196, 1, {2, 2}, {2, 1}, 0.8F},
    {226, 1, {2, 2}, {2, 1}},
    {271, 2, {2, 2}, {2, 1}, 1.5F, hamsters},
    {391, 1, {2, 2}, {2, 1}, 1, grass},
    {466, 2, {0, 0}, {1, 0}, 0.5F, octopus},
    {board::kFirstFishLevel, 2, {2, 3}, {2, 2}},
    {board::kFirstChristmasLevel, 1, {5, 4}, {4, 4}, 0, deer},
});

}  // namespace

// Level 7 stops at the row of 8 and steps back to that of 5. Levels below 1 count as 1, so there
// is a row to step back to.
Lesson lessonOf(int level) {
    // The last row that is not beyond the level, which also finds an event's first level for all of its levels.
    const Row& row = *(std::ranges::upper_bound(kLessons, std::max(level, 1), {}, &Row::level) - 1);
    // Fish levels have boards of their own, so the level asked for gives the name, as in "N_1" and
    // "N_2" for a level N.
    const int boardLevel = row.level == board::kFirstFishLevel ? level : row.level;
    const std::string name = std::to_string(boardLevel);
    const auto boards = row.boards == 1 ? std::vector{name} : std::vector{name + "_1", name + "_2"};
    return {boardLevel, boards, row.from, row.to, row.linger, row.twist};
}

}  // namespace screens
