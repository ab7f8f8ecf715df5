#pragma once

// Each of these joins one layer to the others: the interfaces by which it calls upwards, and its part in the life
// cycle. What it connects lives as long as the game.
namespace app {

class Game;

void wireFrame(Game& game);

}  // namespace app
