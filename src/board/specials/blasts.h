#pragma once

#include <functional>
#include <optional>

#include "board/grid/struct_obj_info.h"

/// The shapes in which specials strike. A blast only marks pieces and queues them; the clearing hits them.
namespace board {

struct Board;
class OctopusSet;

/// Lays out the blast of every line and cross that has just been cleared.
void dealSpecialArray(Board& board);

/// A blast along the row or the column of `centre`, one cell each way a step, to the window's edge or the first coin.
/// Nothing for a centre outside the window.
void runLine(Board& board, Cell centre, ArrowType line, LineMode mode, std::optional<Obs> colour,
             OctopusSet& octopuses);
/// Strikes the ring at `radius` steps from `centre`, paying `score` for each ordinary animal.
void runSimpleCircle(Board& board, Cell centre, int radius, int score, OctopusSet& octopuses);
/// After `delay`, sweeps the window in growing squares around two cells, and then hands on the octopuses it has met.
void sweepWindow(Board& board, Cell first, Cell second, double delay, std::function<void(const OctopusSet&)> onDone);

}  // namespace board
