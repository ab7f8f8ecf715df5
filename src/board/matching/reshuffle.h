#pragma once

#include "board/listeners/effect_listener.h"

namespace board {

struct Board;

/// Shuffles the random animals of a fresh window, for a few passes, until none of them stands in a run and, if
/// `needsMove`, a move exists. False if that failed.
bool reArrangeAtStart(Board& board, bool needsMove);
/// Reshuffles the window in play. Where that can't give a move, the pieces stay and the level ends.
void reArrangeWithAnimation(Board& board, ReArrangeKind kind);

}  // namespace board
