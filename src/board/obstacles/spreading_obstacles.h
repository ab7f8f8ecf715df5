#pragma once

/// The obstacles that gain ground between moves. Each tells the GameFactorModel when it is done.
namespace board {

struct Board;

/// Every rat changes places with a random neighbour.
void RatMove(Board& board);
/// Grass takes one piece beside it, an ordinary animal if it can.
void MudConquer(Board& board);
/// A web spreads to one cell, or its spider comes and locks one.
void SpiderConquer(Board& board);

}  // namespace board
