#pragma once

#include <optional>
#include <vector>

#include "board/grid/grid.h"
#include "board/level/level_config.h"

namespace board {

struct Board;

/// The board of a fish adventure holds the page in play above the next one, with a row of holes between them.
inline constexpr int kPageStride = kWindowRows + 1;

/// Two pages of a fish adventure as one board, the first on top. Their own holes are not kept.
LevelConfig mergeConfig(const LevelConfig& first, const LevelConfig& second);

/// The fish adventure: when water reaches the pool of a page, the page pays out and the board moves on to the next.
/// On any other level it does nothing.
class DungeonData {
public:
    DungeonData(Board& board, std::vector<LevelConfig> laterPages)
        : _board(board), _laterPages(std::move(laterPages)) {}

    bool isPoolConnected() const { return _isPoolConnected; }
    /// False once the bottle was poured at the end of the level.
    bool isFishCollectable() const { return _isFishCollectable; }
    std::optional<Point> getCommonPoolPos() const { return _CommonPoolPos; }
    /// Finds the pool of the page in the window.
    void initNewCommonPoolPos();

    /// Connects the pool as soon as no dry channel is left in the window.
    void checkWaterAndPoolState();

    // The payout of a page, in its order. The board settles between the steps.

    /// The pool's water gives moves, unless the level is over, and breaks all ice.
    void showBonusWater(bool withMoves);
    /// The pool makes three specials and goes.
    void giveFishBonusAndClearPool();
    /// The page pays its fish, and the board scrolls to the next or the level ends.
    void changeToNext();
    /// The scroll has arrived: the page in the window moves to the top of the board, and the next comes under it.
    void resetFullScreen();

    /// At the end of the level, starts to pour a full bottle or to pay out a connected pool. False if neither is left.
    bool playOutEnd();

private:
    std::optional<Cell> findPool() const;
    void clearIceAndFish(const std::vector<StructObjInfo*>& pieces);
    void endBonusWater();
    void giveFishBonus();
    void openDoors();
    void clearPool();
    void changeToNextMap();
    void checkLastConfig();

    Board& _board;
    /// The third page and those after it. The last one repeats for ever.
    std::vector<LevelConfig> _laterPages;
    int _pagesDone = 0;
    std::optional<Point> _CommonPoolPos;
    bool _isPoolConnected = false;
    bool _isFishCollectable = true;
};

}  // namespace board
