#pragma once

#include <string_view>

#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "core/tool_type.h"
#include "harness/harness.h"
#include "levels/bot/bot.h"

namespace playtest {

/// A level number without a tutorial, for boards that are given as text.
inline constexpr int kPlainLevel = 7;

/// The facts of a player who has all three booster slots.
board::LevelFacts veteranFacts(std::uint64_t seed = 1);
/// Builds the board of a level file's text, or throws. At a fish-adventure level every page is that one.
std::unique_ptr<board::GameModel> makeModel(std::string_view text, const board::LevelFacts& facts = veteranFacts(),
                                            int level = kPlainLevel);

/// Plays a level of the whole game with the touches that a player would make. Whatever does not come about throws.
///
///     playtest::LevelDriver level(game);
///     level.open(12);
///     level.playToEnd();
class LevelDriver {
public:
    explicit LevelDriver(harness::Harness& game) : _game(game) {}

    /// Each changes to a new level scene, and goes on to the player's first turn.
    void open(int level);
    void open(std::unique_ptr<board::GameModel> model);
    /// Takes a level that is opening through its cover, tutorial and banner to the player's first turn.
    void begin();

    /// Of the running level.
    boardview::GameScene& scene() const;
    board::GameModel& model() const;
    engine::Vec2 placeOf(board::Cell cell) const;

    /// These return at once; the board then plays the move out.
    void swap(board::Cell from, board::Cell to);
    void tapCell(board::Cell cell);
    void tapTool(core::ToolType type);
    /// The swap that the bot would make, which is returned.
    levels::Move botMove();

    /// Runs until the board waits for something: the player, an offer's answer, or nothing because it has ended.
    void settle();
    /// Lets the bot play until the level ends or offers more moves, but no more than `moves` moves.
    void playToEnd(int moves = kManyMoves);

private:
    static constexpr int kManyMoves = 500;

    void opened();

    harness::Harness& _game;
    levels::Bot _bot{1};
};

}  // namespace playtest
