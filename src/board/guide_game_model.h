#pragma once

#include "board/game_model.h"

namespace board {

/// The small board of a tutorial. Nothing falls, scores or is counted on it, and it never ends. It needs no start().
class GuideGameModel : public GameModel {
public:
    /// Whether the level opens with a tutorial.
    static bool isGuideLevel(int level, bool copyChallenge);
    /// The level whose tutorial is the tip about the raging ox.
    static bool isRagingOxLevel(int level);

    /// Builds the board of a record from CSVFileReader::getGuideConfig.
    static core::Result<std::unique_ptr<GuideGameModel>> createGuide(LevelConfig config, std::uint64_t seed);
    explicit GuideGameModel(std::unique_ptr<Board> board);
    /// Starts afresh with another board, and tells CellListener::boardRebuilt. References into the old board dangle
    /// from here on. After a failure the old board stays.
    core::Result<> resetGuide(LevelConfig config);

    // The demonstrations.

    bool dealTouchMove(Cell from, Cell to);
    void moveHamster();
    void MudConquer();
    /// The octopus whose lower left cell is `anchor`, if there is one, flies off and sweeps the board.
    void clearOctopus(Cell anchor);
    /// Gives the animal in `cell`, if there is one, a deer.
    void beDeer(Cell cell);
};

}  // namespace board
