#pragma once

#include "board/grid/struct_obj_info.h"
#include "board/listeners/piece_listener.h"

namespace core {
class Random;
}

/// Changes of a slot's piece that are no hits. Each tells the listener.
namespace board {

struct Board;

/// How loudly a new special is announced.
enum class Fanfare { none, sound, shine, shineAndSound };

/// Replaces the piece, if there is one. The slot keeps its marks and its motion.
void changeTo(Board& board, StructObjInfo& slot, PieceKind kind, Arrival arrival);
/// Takes the piece away without a score, and lets another fall in at once.
void vacate(Board& board, StructObjInfo& slot, Departure departure);
/// Makes an animal a special, and unmarks it. False for a hat and for anything that is no animal.
bool setArrowType(Board& board, StructObjInfo& slot, ArrowType arrowType, Fanfare fanfare);

ArrowType randomLine(core::Random& random);
/// A line or a cross.
ArrowType randomSpecial(core::Random& random);

}  // namespace board
