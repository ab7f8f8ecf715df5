#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/game_model.h"

namespace board::test {

/// The record of a level text. Settings that it leaves out get harmless values, and a cell that it gives no piece gets
/// filler: rabbits, ducks and pigs in a pattern without runs or moves. So tests play with cats, dogs and oxen.
LevelConfig recordOf(std::string_view text, int level = 1);

/// The words of a grid with single blanks, so that pictures can be compared.
std::string tidy(std::string_view picture);
/// The pieces of `area` in the words of a level file, with "." for filler and "-" for an empty cell.
std::string pictureOf(const Grid& grid, Area area);

/// Notes what a level tells the world outside.
struct Diary : LevelListener, HudListener, EffectListener, PieceListener {
    std::vector<std::string> lines;
    std::vector<core::AudioType> sounds;
    std::vector<PieceId> hint;
    std::vector<PieceId> covered;
    std::optional<LevelResult> result;

    void playSound(core::AudioType sound) override { sounds.push_back(sound); }
    void hintShown(std::span<const PieceId> pieces) override { hint.assign(pieces.begin(), pieces.end()); }
    void piecesCovered(std::span<const PieceId> pieces, bool isCovered) override;
    void complimentShown(int runs) override { note("compliment", runs); }
    void reArrangeWordsShown(ReArrangeKind kind) override { note("reshuffle", static_cast<int>(kind)); }
    void gaugeItemFlies(Obs type, Point, double) override { note("flies", static_cast<int>(type)); }
    void toolUsed(core::ToolType type) override { note("used", static_cast<int>(type)); }
    void initToolTaken(core::ToolType type) override { note("taken", static_cast<int>(type)); }
    void toolBuyDue(core::ToolType type) override { note("buy", static_cast<int>(type)); }
    void ragingOxGuideDue() override { lines.emplace_back("ox tip"); }
    void deerTipDue(const Piece&) override { lines.emplace_back("deer tip"); }
    void eggFound() override { lines.emplace_back("egg"); }
    void levelEnded(const LevelResult& ended) override { result = ended; }
    void teamPiecesWon(int count) override { note("team", count); }
    void cakePiecesWon(const Tally& tally) override { note("cake", tally.at(Obs::cat)); }
    void levelReported(const LevelResult& report) override { note("report", report.victory); }

    Listeners listeners() { return {this, nullptr, this, this, this}; }

private:
    void note(const char* what, int value) { lines.push_back(what + (' ' + std::to_string(value))); }
};

/// A level under test, started and at the player's first turn. Every step checks the invariants.
class TestBoard {
public:
    explicit TestBoard(std::string_view text, const LevelFacts& facts = {}, int level = 1);
    explicit TestBoard(BoardSetup setup);

    void step(int ticks = 1);
    /// Steps until `isDone`, and tells how many steps that took. Throws if it never is.
    int runUntil(const std::function<bool()>& isDone);
    /// Runs until the level waits for the player or has ended.
    int settle();
    /// Runs until all hits have been dealt and gravity is about to start.
    void runUntilFill();

    /// Drags, and runs until gravity is about to start.
    void swapAndClear(Cell from, Cell to);
    /// Drags, and settles.
    void play(Cell from, Cell to);
    /// A touch without a drag.
    void tap(Cell cell);
    void shovel(Cell cell);
    /// Lets the obstacles act as after a move that cleared nothing.
    void passTurn();
    /// Replaces a piece behind the rules' back.
    void put(Cell cell, PieceKind kind);

    std::string picture() const { return pictureOf(board.grid, board.grid.window()); }
    StructObjInfo& at(Cell cell) { return board.grid.getObjInfo(cell); }
    Overlays& overlays(Cell cell) { return board.grid.getOverlays(cell); }
    int fence(Edge edge) const { return board.grid.getLineInfo(edge).lineState; }
    int count(Obs type);
    int target(Obs type) { return board.statisticConfig.getTarget(type)->number; }
    int score() const { return model.getCurScore(); }
    GameController& controller() { return model.getGameController(); }

    Diary diary;
    Board& board;
    GameModel model;

private:
    explicit TestBoard(std::unique_ptr<Board> decoded);
};

/// A swap, and what it has done by the time gravity starts.
struct SwapCase {
    const char* name;
    const char* grid;
    Cell from;
    Cell to;
    const char* after;
    int score;
};

void expectOutcome(const SwapCase& swap);

}  // namespace board::test
