#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/grid/grid.h"
#include "board/input/game_controller.h"
#include "board/level/level_config.h"
#include "board/level_result.h"
#include "board/listeners/listeners.h"
#include "board/phase.h"
#include "core/result.h"

namespace board {

class CSVFileReader;
struct Board;

/// The extra widget of a level's display.
enum class Gauge { none, fishBottle, ragingOx, eggs };

/// One level being played. It is a pure function of its record, its facts and the inputs between its steps, with or
/// without listeners. It is fully decoded when it is made.
class GameModel {
public:
    /// Loads the record of `level`, or the seven pages of a fish adventure, and builds the board.
    static core::Result<std::unique_ptr<GameModel>> createConfigWithLevel(CSVFileReader& reader, int level,
                                                                          const LevelFacts& facts);
    /// Builds the board from records at hand: one, or the pages of a fish adventure. The first one's `level` gives
    /// the mode. Fails for a record that can't be played.
    static core::Result<std::unique_ptr<GameModel>> create(std::vector<LevelConfig> records, const LevelFacts& facts);
    /// Takes a board from decodeBoard.
    explicit GameModel(std::unique_ptr<Board> board);
    virtual ~GameModel();

    void setListeners(const Listeners& listeners);
    /// Plays the pre-level boosters and then the first fall. Call it when the target banner has left.
    void start();
    /// Advances by timing::kTick.
    void updateFrame();
    GameController& getGameController();
    const GameController& getGameController() const;

    // Answers to the LevelListener. Each does nothing unless it is due.

    /// Five more moves were bought.
    void buyMoveFinish();
    /// A Christmas level was paid to go on.
    void restartDeer();
    /// The offer was declined, or the level skipped. This one also works on the player's turn.
    void forceEndGame();
    void setLevelSkipped(bool skipped);
    void closeDeerTip();
    void closeDeerOverlay();
    /// Reports the level as failed, because the player leaves it.
    void upLoadLevelInfo();

    Phase getPhase() const;
    /// The targets are met or the moves spent, though the board may still be busy.
    bool isGameOver() const;
    LevelResult getResult() const;
    /// The steps taken so far.
    std::int64_t getTick() const;

    /// The record; for a fish adventure, its first two pages as one board.
    const LevelConfig& getLevelConfig() const;
    const LevelFacts& getFacts() const;
    /// The level's number; in a copy challenge, one from 3000 up.
    int getLevel() const;
    LevelMode getLevelMode() const;
    bool isGuideModel() const;

    const Grid& getGrid() const;
    /// The y, in board points, of the row centre that lies at the bottom of the window. It moves smoothly in a scroll.
    float getScroll() const;
    /// The centre of the pool of the fish-adventure page in play.
    std::optional<Point> getCommonPoolPos() const;
    /// The deer that is nearest to running off, which the big deer follows.
    std::optional<Cell> findTopGridDeer() const;

    int getMoveCount() const;
    int getCurScore() const;
    /// In the record's order.
    std::span<const TargetCounter> getTotalTarget() const;
    Gauge getGauge() const;
    /// From 0 to 100, where the ox is angry.
    double getRagePercent() const;
    /// The water in the fish bottle, from 0 to 1.
    double getBottleLevel() const;

    /// Equal for two games that are in the same state.
    std::uint64_t checksum() const;
    /// What is wrong with the state, if anything. It asks more of a board on the player's turn.
    std::optional<std::string> findBrokenInvariant() const;

protected:
    std::unique_ptr<Board> _board;

private:
    bool answer(Phase question);
};

}  // namespace board
