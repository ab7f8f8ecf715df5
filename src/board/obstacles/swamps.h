#pragma once

/// A swamp catches the animal that comes to rest in it, pulls it under in two steps, and swallows it.
namespace board {

struct Board;
class Grid;

/// Chooses the picture of every swamp cell by the swamps beside it.
void initSwampInfo(Grid& grid);
/// At the end of a fill, every open swamp catches its animal.
void checkFallDoneSwamp(Board& board);
/// The swamps' turn in the obstacle phase.
void swampSink(Board& board);
/// Swamps that had let go take hold again.
void setSwampUnmovable(Grid& grid);

}  // namespace board
