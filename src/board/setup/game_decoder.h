#pragma once

#include <memory>
#include <vector>

#include "board/grid/struct_obj_info.h"
#include "board/level/level_config.h"
#include "core/result.h"

namespace board {

struct Board;
struct BoardSetup;

/// A board that is ready to start. An error names the record and what is wrong with it.
core::Result<std::unique_ptr<Board>> decodeBoard(BoardSetup setup);

/// Fills a board's grid from a record, and shuffles its random pieces into a start without runs and with a move.
class GameDecoder {
public:
    explicit GameDecoder(Board& board) : _board(board) {}

    core::Result<> decodeGame();
    /// Fills the bare rows under the page in play with the next page of a fish adventure.
    void decodeNextPage(const LevelConfig& page);

private:
    /// A piece that is drawn by the level's odds, and may be drawn again.
    struct RandomPiece {
        StructObjInfo* slot;
        PieceKind source;
    };

    void reDecodeFullScreen(const LevelConfig& config, Area area);
    void placePiece(Cell cell, PieceKind kind);
    void placeGround(const Placement& placement);
    void placeBlock(const Placement& placement);
    void createLine(Cell cell, FenceSide side);
    void initEmptyConfig(Area area);
    void draw(const RandomPiece& piece);
    bool checkGame(bool needsMove);
    bool decodeBottomScreen();

    Board& _board;
    std::vector<RandomPiece> _randomPieces;
    /// Some cells start empty, so the first fall may bring the first move.
    bool _isEmptyFall = false;
};

}  // namespace board
