#pragma once

namespace board {

/// What a level is waiting for.
enum class Phase {
    intro,        ///< GameModel::start.
    playersTurn,  ///< A touch.
    busy,         ///< Nothing: it goes on by itself.
    deerOverlay,  ///< GameModel::closeDeerOverlay.
    endBuy,       ///< The answer to the out-of-moves offer.
    ended,
};

}  // namespace board
