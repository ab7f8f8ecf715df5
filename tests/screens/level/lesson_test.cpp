/*
 * Runs tutorial boards without a screen and checks that the lesson has happened by the time the
 * board fades. A Measure gives a number for one cell, total() adds it up over the grid, and the
 * table pairs each board with the change expected in that sum. The test takes the sum, makes the
 * lesson's move or its twist, runs the model's ticks and takes the sum again.
 */
#include "screens/level/guide/lesson.h"

#include <gtest/gtest.h>

#include "board/guide_game_model.h"
#include "core/clock.h"
#include "levels/catalogue.h"
#include "support/paths.h"

namespace screens {
namespace {

using board::ArrowType;
using board::Cell;
using board::Grid;
using core::Obs;

/// How much there is on a board of what a tutorial is about.
using Measure = std::function<int(const Grid&, Cell)>;

// Sums the hits left and not the pieces: a carrot going from 2 to 1 gives -1 though it is still
// there.
Measure hitsOf(Obs type) {
    return [type](const Grid& grid, Cell cell) {
        const board::Piece& piece = grid.getObjInfo(cell);
        return piece.notNULL() && piece.type == type ? piece.count : 0;
    };
}

template <class Read>
Measure pieces(Read read) {
    // Each piece that matches counts 1. The null check comes first, so `read` never sees an empty
    // cell.
    return [read](const Grid& grid, Cell cell) -> int {
        return grid.getObjInfo(cell).notNULL() && read(grid.getObjInfo(cell));
    };
}

template <class Read>
Measure overlays(Read read) {
    // Unlike pieces(), this also reads cells without a piece. A flag counts 1, while a number such
    // as the octopus's count is added whole.
    return [read](const Grid& grid, Cell cell) -> int { return read(grid.getOverlays(cell)); };
}

Measure specials(ArrowType arrow) {
    return pieces([arrow](const board::Piece& piece) { return piece.arrowType == arrow; });
}

int total(const Grid& grid, const Measure& measure) {
    int sum = 0;
    for (const Cell cell : grid.total()) sum += measure(grid, cell);
    return sum;
}

struct Teaching {
    int level;
    /// Which of the level's boards, from 0.
    std::size_t board;
    Measure measure;
    // The sum afterwards less the sum before, so things cleared are negative: {1, 0, all, -3}
    // means three pieces fewer.
    int change;
};

std::vector<Teaching> teachings() {
    const Measure all = pieces([](const board::Piece&) { return true; });
    std::vector<Teaching> list = {
        {1, 0, all, -3},
        {2, 0, specials(ArrowType::vertical), 1},
        {2, 1, all, -5},
        {3, 0, specials(ArrowType::cross), 1},
        {3, 1, all, -12},
        {4, 0, specials(ArrowType::colourBomb), 1},
        {4, 1, hitsOf(Obs::dog), -7},
        {5, 0, all, -9},
        {8, 0, overlays([](auto& here) { return here.bubble; }), -3},
        {11, 0, hitsOf(Obs::carrot), -1},
        {16, 0, hitsOf(Obs::cabbage), -3},
        {26, 0, overlays([](auto& here) { return here.spidernet; }), -2},
        {31, 0, hitsOf(Obs::rat), -1},
        {56, 0, overlays([](auto& here) { return here.spidernetwhite; }), -3},
        {65, 0, hitsOf(Obs::grass), -3},
        {106, 0, hitsOf(Obs::gamecoin), -3},
        {106, 1, all, -5},
        {136, 0, hitsOf(Obs::catstone), -1},
        {136, 1, hitsOf(Obs::cat), -3},
        {151, 0, hitsOf(Obs::changeBall), -2},
        {151, 1, hitsOf(Obs::changeBall), -3},
        {196, 0, pieces([](auto& piece) { return piece.isSpecial(); }), 2},
        {226, 0, overlays([](auto& here) { return here.swamp >= board::Swamp::caught; }), -2},
        {271, 0, hitsOf(Obs::hamster), -1},
        {271, 1, pieces([](auto& piece) { return piece.type == Obs::hamster; }), -1},
        {391, 0, hitsOf(Obs::grass), 1},
        {466, 0, overlays([](auto& here) { return here.octopus ? here.octopus->count : 0; }), -4},
        {466, 1, all, -20},
        {2001, 0, pieces([](auto& piece) { return piece.isDeer(); }), -1},
    };
    // Each page adds two rows: three hits on fish, then three dry cells fewer.
    for (const int page : {1001, 1008, 1015, 1022}) {
        list.push_back({page, 0, hitsOf(Obs::fish), -3});
        list.push_back({page, 1, overlays([](auto& here) { return here.water == board::Water::dry; }), -3});
    }
    return list;
}

TEST(Lessons, EachBoardShowsItsLevelsNewThingBeforeItFades) {
    constexpr double kShownSeconds = 1.5;
    auto reader = levels::readerOf(support::sourceDir() / "assets");
    for (const auto& [level, index, measure, change] : teachings()) {
        const Lesson lesson = lessonOf(level);
        // at() throws if the table names a board that the lesson lacks, which keeps the plain
        // index below in range.
        SCOPED_TRACE(lesson.boards.at(index));
        const auto model = *board::GuideGameModel::createGuide(*reader.getGuideConfig(lesson.boards[index], level), 1);
        // The deer is placed before the first sum, so that its leaving counts as -1.
        if (lesson.twist == Lesson::Twist::deer) model->beDeer({4, 3});
        const int before = total(model->getGrid(), measure);

        // This twist makes no move; the board changes through MudConquer alone.
        if (lesson.twist == Lesson::Twist::grass) {
            model->MudConquer();
        } else {
            EXPECT_TRUE(model->dealTouchMove(lesson.from, lesson.to));
        }
        if (lesson.twist == Lesson::Twist::octopus && index == 1) model->clearOctopus({1, 1});
        while (model->getTick() < (kShownSeconds + lesson.linger) * core::kTicksPerSecond) model->updateFrame();

        EXPECT_EQ(total(model->getGrid(), measure) - before, change);
    }
}

}  // namespace
}  // namespace screens
