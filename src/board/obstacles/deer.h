#pragma once

#include <optional>

#include "board/grid/struct_obj_info.h"

/// The deer of a Christmas level ride on animals and climb against the fall.
namespace board {

struct Board;
class Grid;

struct TopDeer {
    Cell cell;
    /// The cells of its fall chain above it.
    int cellsAbove = 0;
};

/// The deer that is nearest to running off. Of two that are equally near, that of the later fall chain.
std::optional<TopDeer> findTopGridDeer(const Grid& grid);
/// Puts a deer on an animal, which stops being a special.
void beDeer(Board& board, StructObjInfo& slot, bool isDouble);
/// Puts deer on `count` animals at the feet of the fall chains, ordinary ones first.
void spawnDeer(Board& board, int count, bool isDouble);
/// The deer's turn in the obstacle phase: each climbs, and one at the top runs off.
void checkDeer(Board& board);

}  // namespace board
