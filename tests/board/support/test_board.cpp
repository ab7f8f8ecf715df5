/*
 * Builds a level from a text picture, drives it tick by tick and turns the board back into text
 * for comparison. A TestBoard fills the gaps in the record, decodes it, hands the board to a model
 * and runs to the first turn. Drags and taps then go through the model's controller, and the
 * waiting methods all advance through step, which throws as soon as an invariant breaks.
 */
#include "board/support/test_board.h"

#include <stdexcept>

#include "board/level/level_parser.h"
#include "board/level/level_words.h"
#include "board/setup/game_decoder.h"
#include "core/numbers.h"
#include "core/text.h"

namespace board::test {
namespace {

constexpr Obs kFiller[] = {Obs::rabbit, Obs::duck, Obs::pig};
// The limit for one wait, 120 seconds of game time, after which runUntil throws.
constexpr int kPatience = 120 * timing::kTicksPerSecond;

template <class T>
T valueOf(core::Result<T> result) {
    if (!result) throw std::runtime_error(result.error().message);
    return *std::move(result);
}

// The first test that fits decides the word, so the particular cases must stay ahead of the
// general ones.
std::string wordOf(const Piece& piece) {
    if (piece.isNULL()) return "-";
    if (piece.type == Obs::stone) return "#";
    if (piece.type == Obs::square) return "octopus";
    if (piece.isHat()) return "hat";
    if (piece.isDeer()) return "deer";
    if (piece.isBalloon()) return "balloon" + std::to_string(piece.labelCount);
    // Only a normal rabbit, duck or pig becomes a dot. A special one falls through and gets its
    // level word with the arrow type's number.
    if (piece.isNormal() && std::ranges::count(kFiller, piece.type) > 0) return ".";

    const std::string word(levelWordOf(piece.type));
    if (piece.isAnimal()) return piece.isSpecial() ? word + std::to_string(core::toInt(piece.arrowType)) : word;
    return piece.count > 1 ? word + std::to_string(piece.count) : word;
}

}  // namespace

LevelConfig recordOf(std::string_view text, int level) {
    LevelConfig config = valueOf(parseLevel(text, "test"));
    config.level = level;
    if (config.move == 0) config.move = 20;
    // So high a goal keeps a level without a target of its own from being won within a few moves.
    if (config.target.empty()) config.target = {{Obs::pig, 999}};
    if (config.starScore[0] == 0) config.starScore = {100, 50'000, 100'000};
    if (config.fallTypeAndProp.empty()) {
        config.fallTypeAndProp = {{Obs::cat, 20}, {Obs::dog, 20}, {Obs::rabbit, 20}, {Obs::duck, 20}, {Obs::pig, 20}};
    }
    for (const Cell cell : Area{0, 0, config.width, config.height}) {
        if (std::ranges::count(config.obstruct, cell, &Placement::cell) > 0) continue;
        // Kinds follow the diagonals: (0,0) is a rabbit, (1,0) and (0,1) are ducks, (2,0) is a
        // pig. Neighbours in a row or column have sums that differ by one, so they are never
        // alike.
        config.obstruct.push_back({kFiller[(cell.x + cell.y) % std::size(kFiller)], 0, cell});
    }
    return config;
}

std::string tidy(std::string_view picture) {
    std::string text;
    for (const std::string_view line : core::split(picture, '\n')) {
        std::string row;
        for (const std::string_view word : core::words(line)) row.append(row.empty() ? "" : " ").append(word);
        // Blank lines vanish and each row ends in a line break, as in pictureOf. Text that starts
        // on a fresh line after the opening quote therefore still compares equal.
        if (!row.empty()) text += row + '\n';
    }
    return text;
}

std::string pictureOf(const Grid& grid, Area area) {
    std::string text;
    area.forEachFromTop(
        [&](Cell cell) { text += wordOf(grid.getObjInfo(cell)) + (cell.x == area.right() ? '\n' : ' '); });
    return text;
}

void Diary::piecesCovered(std::span<const PieceId> pieces, bool isCovered) {
    for (const PieceId id : pieces) {
        // Erasing first keeps an id from being listed twice when it is covered again.
        std::erase(covered, id);
        if (isCovered) covered.push_back(id);
    }
}

TestBoard::TestBoard(std::string_view text, const LevelFacts& facts, int level)
    : TestBoard(BoardSetup{recordOf(text, level), facts, levelModeOf(level)}) {}

TestBoard::TestBoard(BoardSetup setup) : TestBoard(valueOf(decodeBoard(std::move(setup)))) {}

// The reference is taken before the pointer is moved away. Members are initialised in the order of
// their declaration, so board must stay declared ahead of model.
TestBoard::TestBoard(std::unique_ptr<Board> decoded) : board(*decoded), model(std::move(decoded)) {
    // Listeners go in before the start, so the diary also gets what the start reports.
    model.setListeners(diary.listeners());
    model.start();
    settle();
}

void TestBoard::step(int ticks) {
    while (ticks-- > 0) {
        model.updateFrame();
        if (const auto broken = model.findBrokenInvariant()) throw std::runtime_error(*broken + '\n' + picture());
    }
}

int TestBoard::runUntil(const std::function<bool()>& isDone) {
    for (int ticks = 0; ticks < kPatience; ++ticks) {
        // Asked before the first step, so a condition that already holds costs no tick and returns
        // 0.
        if (isDone()) return ticks;
        step();
    }
    throw std::runtime_error("waited in vain on\n" + picture());
}

int TestBoard::settle() {
    return runUntil([this] { return model.getPhase() != Phase::busy; });
}

void TestBoard::runUntilFill() {
    runUntil([this] {
        // The delay is dealt on a copy. This looks one step ahead and stops just before the fill,
        // while the board's own delay stays as it was.
        StateConfig next = board.stateConfig;
        next.dealFillDelay();
        return next.isFillEnable();
    });
}

void TestBoard::swapAndClear(Cell from, Cell to) {
    // A refused drag throws here, whereas play ignores the refusal and simply settles.
    if (!controller().drag(from, to)) throw std::runtime_error("the drag was refused on\n" + picture());
    runUntilFill();
}

void TestBoard::play(Cell from, Cell to) {
    controller().drag(from, to);
    settle();
}

void TestBoard::tap(Cell cell) {
    controller().onTouchBegan(centreOf(cell));
    controller().onTouchEnded(centreOf(cell));
}

void TestBoard::shovel(Cell cell) {
    controller().tapTool(core::ToolType::forceremove, 1);
    tap(cell);
}

void TestBoard::passTurn() {
    tap({0, 0});
    controller().setTouchEnabled(false);
    board.factors.resetModeState();
    board.stateConfig.setFillDelay(0);
    settle();
}

void TestBoard::put(Cell cell, PieceKind kind) {
    board.grid.place(at(cell), kind);
    // Comes after the placing, so that the check sees the new piece.
    board.grid.checkMovable(cell);
}

int TestBoard::count(Obs type) {
    return static_cast<int>(board.slotsWhere([type](const Piece& piece) { return piece.type == type; }).size());
}

void expectOutcome(const SwapCase& swap) {
    SCOPED_TRACE(swap.name);
    // The case holds only the rows; the heading word is put in front here.
    TestBoard game(std::string("grid") + swap.grid);
    EXPECT_TRUE(previewSwap(game.board.grid, swap.from, swap.to).isLegal());
    game.swapAndClear(swap.from, swap.to);
    EXPECT_EQ(game.picture(), tidy(swap.after));
    EXPECT_EQ(game.score(), swap.score);
    // recordOf gives 20 moves when the text names none, and the swap has used one.
    EXPECT_EQ(game.model.getMoveCount(), 19);
    // Runs the rest of the cascade too, so that its steps also pass the invariant checks.
    game.settle();
}

}  // namespace board::test
