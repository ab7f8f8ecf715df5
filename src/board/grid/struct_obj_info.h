#pragma once

#include <cstdint>
#include <optional>

#include "board/grid/piece.h"

namespace board {

/// A piece as a level record or a spawn gives it. The count is an animal's special kind, a balloon's number, and
/// otherwise the hits.
struct PieceKind {
    Obs type = Obs::none;
    int count = 1;

    /// One piece of `type` with nothing special about it.
    static constexpr PieceKind plain(Obs type) { return {type, core::isAnimal(type) ? 0 : 1}; }
};

/// Which scores a line blast pays.
enum class LineMode { ordinary, combined, crossAndLine };

/// A fall or a slide in progress.
struct Motion {
    enum class Kind { fall, slideRight, slideLeft };

    Kind kind = Kind::fall;
    /// The seconds and the points since this kind of motion began.
    double dt = 0;
    double dy = 0;
};

/// The slot of a cell: its piece, if any, and the marks that the rules keep on it. Slots travel with their pieces, so
/// whatever holds on to a slot follows the piece and not the cell.
struct StructObjInfo : Piece {
    /// Points that are paid when the wave of a blast arrives.
    struct WaveScore {
        int amount = 0;
        Obs colour = Obs::none;
    };

    /// Marked to take a hit.
    bool toSetOff = false;
    /// False for stones and carrots, and while a colour bomb holds the piece.
    bool removable = false;
    /// The piece has reached its cell; for an empty slot, nothing is expected to come.
    bool fillDone = true;
    /// The piece that was here has vanished, so another may fall in.
    bool fillAble = false;
    /// The piece has just landed.
    bool markPlayJump = false;
    bool needMatch = false;
    /// Seconds of grace in which the piece neither matches nor takes a hit; below 0 when there are none.
    double justMatch = -1;
    /// The tick until which a rat or a hamster reels from its hits.
    std::int64_t busyUntil = 0;
    std::optional<Motion> motion;

    int scoreInc = 0;
    /// Staggers the flights of the pieces of a run, in seconds.
    double delay = 0;
    LineMode mode = LineMode::ordinary;
    std::optional<WaveScore> waveScore;
    /// The wave that reaches this square also hits its octopus.
    bool hitsOctopus = false;
    /// This colour bomb has gone off.
    bool superEffectRunned = false;
    /// The running sweep has taken this slot.
    bool superMark = false;
    /// The bonus rush has chosen this slot. It stays so whatever piece comes later.
    bool isBonus = false;
    /// Placed by the record, which keeps a reshuffle from moving it.
    bool isInit = false;
    /// Drawn at random for this very cell: the starting shuffle tests it, but leaves it there.
    bool isFixed = false;

    /// Takes a new piece. Marks and motion stay.
    void initWithInfo(PieceKind kind, PieceId newId);
    /// Empties the slot, which then waits for a piece.
    void resetInfo();
    /// Makes an animal a line or a cross. It loses its balloon or deer.
    void setArrowType(ArrowType arrow);

    bool isMatchAble() const { return justMatch < 0 && fillDone && !toSetOff; }
    /// False for an empty slot and for the kinds that no hit affects.
    bool isHittable() const;

    /// Sends the piece on its way to `cell` from `from`. Going on in the same way keeps its speed.
    void setNext(Motion::Kind kind, Point from);
    /// Moves the piece on by one tick.
    void toFall();
    /// Puts the piece at rest on the centre of its cell.
    void land();
};

/// Remembers a piece for something that acts on it later, when it may be gone.
class PieceRef {
public:
    explicit PieceRef(StructObjInfo& slot) : _slot(&slot), _id(slot.id) {}

    /// The slot, if it still holds that piece.
    StructObjInfo* get() const { return _slot->id == _id && _id != PieceId::none ? _slot : nullptr; }

private:
    StructObjInfo* _slot;
    PieceId _id;
};

}  // namespace board
