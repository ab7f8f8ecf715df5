#pragma once

#include <span>

#include "board/grid/piece.h"

namespace board {

/// Why a piece has appeared.
enum class Arrival {
    spawned,     ///< It is about to fall in.
    colourBomb,  ///< A run has left it.
    fromHat,     ///< It comes out from under a hat.
    fromCloud,   ///< A cloud has turned into it; it grows in over timing::kCloudChange.
    replaced,    ///< Grass or a thrown cat has taken the cell, or the row was sealed with holes.
};

/// Why a piece has gone.
enum class Departure {
    cleared,      ///< By its last hit. A hamster first plays out its hits.
    exited,       ///< A carrot has reached its exit.
    replaced,     ///< At once: pieceAdded follows with its successor.
    vanished,     ///< At once: swallowed by a swamp, or the filler of a pool or an octopus that has gone.
    floatedAway,  ///< With its balloon.
    guideExit,    ///< The carrot of the tutorial slides off its board.
};

/// A piece that changes cells other than by falling.
struct PieceMove {
    PieceId id = PieceId::none;
    Cell from;
    Cell to;
};

/// Hears of the life of each piece. The pieces at the start are read from the grid; falls are read from
/// Piece::position after each step. A Piece is only valid during the call.
class PieceListener {
public:
    virtual ~PieceListener() = default;

    virtual void pieceAdded(const Piece&, Arrival) {}
    /// The last that is heard of a piece. It is passed as it was.
    virtual void pieceRemoved(const Piece&, Departure) {}
    /// An obstacle took a hit, the last one included; its count is what is left. A charged cat stone stays at 1.
    virtual void pieceHit(const Piece&) {}
    /// A hat was hit. After timing::kHatOff the piece is replaced.
    virtual void hatComingOff(const Piece&) {}
    /// An animal became a line or a cross, and lost its balloon or deer.
    virtual void arrowTypeChanged(const Piece&, bool /*shine*/, bool /*withSound*/) {}
    /// The landing bounce, with its sound.
    virtual void pieceLanded(const Piece&) {}
    /// A swamp has caught the piece.
    virtual void pieceStruggles(const Piece&) {}
    virtual void balloonCounted(const Piece&) {}
    virtual void becameDeer(const Piece&) {}
    /// The board is ready for a move, and its fish shake.
    virtual void fishShakes(const Piece&) {}

    virtual void hintShown(std::span<const PieceId>) {}
    virtual void hintStopped() {}

    /// The dragged piece and the other one change places: timing::kSwap.
    virtual void swapped(PieceMove /*dragged*/, PieceMove /*other*/) {}
    /// They matched nothing and go back, with the sound of a move: timing::kSwapBack.
    virtual void swappedBack(PieceMove /*dragged*/, PieceMove /*other*/) {}
    /// A fence refuses this move, and both bounce: timing::kBlockedSwap.
    virtual void swapBlocked(PieceMove /*dragged*/, PieceMove /*other*/) {}
    /// The pieces wait timing::kReArrangePause and then move in timing::kReArrangeMove.
    virtual void reArranged(std::span<const PieceMove>) {}

    /// Take-off, jump and landing; the displaced piece moves during the jump.
    virtual void ratJumps(PieceMove /*rat*/, PieceMove /*displaced*/) {}
    /// A deer plays its jump. Unless it runs off the top, it is among the moves of deerMoved.
    virtual void deerJumps(const Piece&, bool /*runsOff*/) {}
    /// The deer and the pieces that they pass move in timing::kDeerMove.
    virtual void deerMoved(std::span<const PieceMove>) {}
    virtual void hamsterHides(const Piece&) {}
    /// The hamster comes out in its new cell.
    virtual void hamsterShows(const Piece&) {}
    /// A charged cat stone has fired and is full again.
    virtual void catStoneBursts(const Piece&) {}
};

}  // namespace board
