#pragma once

#include <vector>

#include "board/grid/geometry.h"

namespace board {

struct Board;

/// The bottle of the fish adventure. Every cleared fish sends it a drop; poured out full, it turns the window's animals
/// into specials and then clears the window.
class FishBottle {
public:
    explicit FishBottle(Board& board) : _board(board) {}

    /// A fish was cleared at `from`.
    void collectDrop(Point from);
    /// Sends the next drop, and lets the water rise or drain.
    void update();
    /// From 0 to 1.
    double getLevel() const { return _cur; }
    bool isFull() const { return _stage == Stage::full; }
    /// Pours out the full bottle.
    void pour();

private:
    enum class Stage { filling, full, draining };

    void dealDropAnimation();
    void inc();
    void rise();
    void drain();
    void startWaterEffect();
    void changeScreenObjToSpecial();

    Board& _board;
    std::vector<Point> _dropArray;
    double _dropTime = 0;
    Stage _stage = Stage::filling;
    /// The level that the drops so far amount to, and the one that the water has risen to.
    double _dest = 0;
    double _cur = 0;
    /// How often it was poured.
    int _clearTime = 0;
};

}  // namespace board
