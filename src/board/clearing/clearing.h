#pragma once

#include "board/grid/struct_obj_info.h"

/// The one place where pieces take their hits. Runs and blasts only mark and queue them.
namespace board {

struct Board;

/// Releases one wave of the blasts that are spreading, and pays its points.
void dealAreaEffect(Board& board);
/// Hits every queued piece.
void dealClearSingleObjArray(Board& board);
/// One hit on a marked piece, or on the lock that holds it. A special that is cleared goes off.
void clearSingleObj(Board& board, StructObjInfo& slot);
/// The hit of a booster: an ordinary animal pays its worth, and the grass-like around an animal or a bomb suffer too.
void strike(Board& board, StructObjInfo& slot);
/// Hits a piece for as long as that has any effect.
void CompleteClear(Board& board, StructObjInfo& slot);
/// Clears the whole window with scores, wets its channels, and lets it refill.
void clearAll(Board& board);

}  // namespace board
