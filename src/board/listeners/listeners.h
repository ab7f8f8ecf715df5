#pragma once

namespace board {

class CellListener;
class EffectListener;
class HudListener;
class LevelListener;
class PieceListener;

/// Who hears of a board. Each may be null, and must outlive the board or be taken back. They are called in the middle
/// of a step: they may read the board, but must neither change nor destroy it before that step has returned.
struct Listeners {
    PieceListener* pieces = nullptr;
    CellListener* cells = nullptr;
    EffectListener* effects = nullptr;
    HudListener* hud = nullptr;
    LevelListener* level = nullptr;
};

}  // namespace board
