#pragma once

#include <optional>

#include "board/grid/piece.h"

/// What a cleared piece does to the four pieces beside it. A piece in a locked cell does nothing.
namespace board {

struct Board;
class OctopusSet;

/// Around a cell of a run: every obstacle takes a hit, and clouds take the run's colour.
void roundCheckAll(Board& board, Cell cell, Obs colour, OctopusSet& octopuses);
/// Around any other clear: only the grass-like take a hit. Clouds take `colour`, or else that of the animal in `cell`.
void roundCheckGrass(Board& board, Cell cell, std::optional<Obs> colour = {});

}  // namespace board
